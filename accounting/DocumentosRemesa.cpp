#include "accounting/DocumentosRemesa.h"

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Vencimientos.h"
#include "app/ImpresionTexto.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Importes.h"

namespace {

int Dia(int Fecha) { return Fecha % 100; }
int Mes(int Fecha) { return Fecha / 100 % 100; }
int Ano(int Fecha) { return Fecha / 10000; }

// A line of the document with each text from its column (0 the first
// character); a later text writes over what it meets.
class TLineaPagare {
 public:
  TLineaPagare& En(int Columna, const QString& Texto) {
    if (linea.size() < Columna) linea += QString(Columna - linea.size(), QLatin1Char(' '));
    linea.replace(Columna, Texto.size(), Texto);
    return *this;
  }
  QString Texto() const { return linea; }

 private:
  QString linea;
};

}  // namespace

QStringList TValoresPagare::Letras(bool ConMoneda, const QString& Antes, const QString& Despues) const {
  QString t = ImporteEnLetra(true, true, Total).trimmed();
  if (ConMoneda) t += QStringLiteral(" EUROS");
  // The marks around the words do not move where the words break.
  QStringList l = DividirTexto(t, 46, 2);
  if (l.isEmpty()) return l;
  l.first().prepend(Antes);
  l.last().append(Despues);
  return l;
}

QString PoblacionPagare(const TCuentaDocumento& Cuenta) { return Cuenta.LineaPoblacion(true); }

TValoresPagare ValoresPagare(const TRemesaPagares& Remesa, const TPagoRemesa& Pago, int FicheroSubcuentas) {
  TValoresPagare v;
  v.NumeroDocumento = QStringLiteral("%1.%2.%3").arg(Remesa.Ejercicio.trimmed()).arg(Remesa.Numero).arg(Pago.Pago);
  v.Emision = Remesa.Emision;
  v.EmisionLetra = TValoresDocumento::FechaLetra(Dia(v.Emision), Mes(v.Emision), Ano(v.Emision));
  v.FechaPago = Pago.Fecha;
  v.Total = Pago.Total;
  v.Importe = ImporteATexto(true, Pago.Total).trimmed();
  v.Proveedor = LeerCuentaDocumento(FicheroSubcuentas, Pago.Proveedor);
  v.Banco = LeerCuentaDocumento(FicheroSubcuentas, Pago.Banco);
  v.PoblacionEmpresa = ParametrosActual().Poblacion.trimmed();
  v.NumeroOficial = Pago.NumeroOficial;
  v.Control = Pago.Control;
  return v;
}

bool ModeloTextoPagare(int Modelo) { return Modelo >= 3 && Modelo <= 6; }

QStringList LineasPagareTexto(int Modelo, const TValoresPagare& v) {
  if (!ModeloTextoPagare(Modelo)) return {};
  QList<TLineaPagare> l(18);
  const QString nombre = v.Proveedor.Nombre.toUpper();
  const QStringList letras = v.Letras(Modelo != 5);
  const QString w1 = letras.value(0), w2 = letras.value(1);
  const QString importe = QLatin1Char('#') + v.Importe + QLatin1Char('#');
  const int p = v.FechaPago, e = v.Emision;
  const QString dia = QString::number(Dia(p)), mes = NombreMes(Mes(p), false), ano = QString::number(Ano(p));
  const QString diaE = QString::number(Dia(e)), mesE = NombreMes(Mes(e), false), anoE = QString::number(Ano(e));
  const auto dos = [](int Fecha) { return QStringLiteral("%1").arg(Ano(Fecha) % 100, 2, 10, QLatin1Char('0')); };
  const QString lugar = v.PoblacionEmpresa + QStringLiteral(", a ");
  // Lines counted from 1, as on the stationery.
  const auto linea = [&l](int n) -> TLineaPagare& { return l[n - 1]; };
  switch (Modelo) {
    case 3:
      linea(4).En(6, dia).En(11, mes).En(22, ano).En(44, importe);
      linea(6).En(3, nombre);
      linea(7).En(10, w1);
      linea(8).En(3, w2);
      linea(9).En(18, lugar + diaE).En(39, mesE).En(60, anoE);
      break;
    case 4:
      linea(5).En(6, dia).En(12, mes).En(27, dos(p)).En(44, importe);
      linea(7).En(3, nombre);
      linea(8).En(10, w1);
      linea(9).En(3, w2);
      linea(10).En(20, lugar + diaE).En(42, mesE).En(58, dos(e));
      break;
    case 5:
      linea(4).En(9, dia).En(13, mes).En(25, ano).En(46, importe);
      linea(6).En(3, nombre);
      linea(7).En(5, w1);
      linea(8).En(3, w2);
      linea(9).En(23, lugar + diaE).En(43, mesE).En(60, anoE);
      break;
    default:
      linea(3).En(12, FechaATexto(p)).En(44, importe);
      linea(6).En(3, nombre);
      linea(7).En(10, w1);
      linea(8).En(3, w2);
      linea(9).En(18, QStringLiteral(", a ") + v.EmisionLetra);
      break;
  }
  QStringList r;
  for (const TLineaPagare& x : l) r << x.Texto();
  return r;
}

void MarcarPagoListado(const TRemesaPagares& Remesa, const TPagoRemesa& Pago) {
  for (const TFilaPago& f : Pago.Filas) {
    if (f.Documento == 0 || f.Vencimiento == 0) continue;
    TValoresAsiento v;
    v.Texto("LIS", QStringLiteral("*"));
    v.Grabar(FicheroVencimientos, {Remesa.EjercicioFacturas(), SerieFila(Remesa.Serie, f), QString::number(f.Documento),
                                   QString::number(f.Vencimiento)});
  }
}

const char* const kModeloPagareNoDisponible = "Opción no disponible";

int EmitirPagosRemesa(const TRemesaPagares& Remesa, int Pago, int Modelo, int FicheroSubcuentas, int Impresora,
                      QStringList& Errores, const std::function<void(const QString&)>& Progreso) {
  int marcados = 0;
  const bool pendiente = Modelo >= 2 && Modelo <= 9 && !ModeloTextoPagare(Modelo);
  for (const TPagoRemesa& p : LeerPagosRemesa(Remesa.Ejercicio, Remesa.Numero)) {
    if (Pago != 0 && p.Pago != Pago) continue;
    if (Progreso) Progreso(QStringLiteral("Pago Nº ") + QString::number(p.Pago));
    if (pendiente) {
      Errores << QString::fromUtf8(kModeloPagareNoDisponible) + QStringLiteral(": ") + QString::number(Modelo);
      continue;
    }
    if (ModeloTextoPagare(Modelo)) {
      const QStringList lineas = LineasPagareTexto(Modelo, ValoresPagare(Remesa, p, FicheroSubcuentas));
      QString error;
      bool impreso = false;
      try {
        AbrirImpresionTexto();
        for (const QString& l : lineas) {
          PonerTextoImpresion(0, l);
          EscribirLineaImpresion();
        }
        impreso = EnviarImpresionTextoComprobado(Impresora, error);
      } catch (const ErrorPrograma& e) {
        error = e.Mensaje();
      }
      // A document that did not print leaves its due dates as they were.
      if (!impreso) {
        Errores << QStringLiteral("Pago Nº ") + QString::number(p.Pago) + QStringLiteral(": ") + error;
        continue;
      }
    }
    MarcarPagoListado(Remesa, p);
    ++marcados;
  }
  return marcados;
}
