#include "statements/data/Definiciones1990.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "accounting/Asientos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/win/Rutas.h"
#include "statements/data/ListaCuentas.h"

namespace {

QList<int> Rango(int Desde, int Hasta) {
  QList<int> r;
  for (int n = Desde; n <= Hasta; ++n) r << n;
  return r;
}

const QList<TDisenoDefinicion1990>& Disenos() {
  static const QList<TDisenoDefinicion1990> d = {
      {1, QStringLiteral("Definición Pérdidas y Ganancias Normal"), 1001, QStringLiteral(" (Debe)"),
       QStringLiteral(" (Haber)"), 100, Rango(1, 27) + Rango(101, 124)},
      {2, QStringLiteral("Definición Balance de Situación Normal"), 1002, QStringLiteral(" (Activo)"),
       QStringLiteral(" (Pasivo)"), 100, Rango(1, 30) + Rango(101, 127) + Rango(201, 226) + Rango(301, 330)},
      {3, QStringLiteral("Definición Pérdidas y Ganancias Abreviado"), 1003, QStringLiteral(" (Debe)"),
       QStringLiteral(" (Haber)"), 150, Rango(1, 19) + Rango(101, 112)},
      {4, QStringLiteral("Definición Balance de Situación Abreviado"), 1004, QStringLiteral(" (Activo)"),
       QStringLiteral(" (Pasivo)"), 150, Rango(1, 13) + Rango(101, 111)},
  };
  return d;
}

struct TLineaComprobada {
  int Lado = 0;
  int Linea = 0;
  QList<TElementoLista> Elementos;
};

bool Choca(const TElementoLista& A, const TElementoLista& B, int Digitos) {
  for (int p = 1; p <= Digitos; ++p)
    if ((A.Cuentas == B.Cuentas.left(p) && !A.Saldo) || (A.Cuentas.left(p) == B.Cuentas && !B.Saldo)) return true;
  return false;
}

QString Texto(TClientDataSet* c, const char* Columna) {
  return c->FieldByName(QLatin1String(Columna))->AsString();
}

// The file below its folder, its name found without regard to case.
QString Localizar(const QString& Ruta) {
  if (QFileInfo::exists(Ruta)) return Ruta;
  const QFileInfo fi(Ruta);
  const QDir dir(fi.absolutePath());
  for (const QString& n : dir.entryList(QDir::Files))
    if (n.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(n);
  return QString();
}

}  // namespace

const TDisenoDefinicion1990& DisenoDefinicion1990(int Tipo) {
  const QList<TDisenoDefinicion1990>& d = Disenos();
  return d.at(Tipo >= 1 && Tipo <= 4 ? Tipo - 1 : 0);
}

TLadoLinea LadoLinea1990(int Tipo, int n) {
  if (Tipo == 2) {
    if (n >= 1 && n <= 99) return {1, n};
    if (n >= 101 && n <= 199) return {2, n - 100};
    if (n >= 200 && n <= 260) return {1, n - 100};
    if (n >= 300 && n <= 360) return {2, n - 200};
    return {};
  }
  if (n >= 1 && n <= 60) return {1, n};
  if (n >= 101 && n <= 160) return {2, n - 100};
  return {};
}

QStringList ComprobarDefinicion1990(int Tipo, const QMap<int, QString>& Filas, int DigitosPlan) {
  const TDisenoDefinicion1990& d = DisenoDefinicion1990(Tipo);
  // The lines by side, then line index.
  QMap<std::pair<int, int>, TLineaComprobada> lineas;
  for (auto it = Filas.cbegin(); it != Filas.cend(); ++it) {
    const TLadoLinea l = LadoLinea1990(d.Tipo, it.key());
    if (l.Lado == 0) continue;
    lineas[{l.Lado, l.Linea}] = {l.Lado, l.Linea, ListaCuentas(it.value())};
  }
  const QList<TLineaComprobada> orden = lineas.values();
  auto etiqueta = [&d](int Lado) { return Lado == 1 ? d.Lado1 : d.Lado2; };
  QStringList r;
  for (qsizetype i = 0; i < orden.size(); ++i) {
    const TLineaComprobada& k = orden.at(i);
    for (const TElementoLista& a : k.Elementos)
      // The later lines: those after k, its own side first and then side
      // 2 (from side 1), which the order of the list gives.
      for (qsizetype j = i + 1; j < orden.size(); ++j) {
        const TLineaComprobada& otra = orden.at(j);
        for (const TElementoLista& b : otra.Elementos) {
          if (!Choca(a, b, DigitosPlan)) continue;
          r << QStringLiteral("El grupo de Subcuentas ") + a.Cuentas + QStringLiteral(" repetido en líneas ") +
                   QString::number(k.Linea) + etiqueta(k.Lado) + QStringLiteral(" y ") +
                   QString::number(otra.Linea) + etiqueta(otra.Lado);
        }
      }
  }
  return r;
}

QMap<int, QString> LeerDefinicion1990(int Tipo) {
  QMap<int, QString> r;
  const TConsultaAbierta c(AbrirConsulta(9, QStringLiteral("TIP,NUM"), QStringLiteral("NUM,CTAS"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("TIP"), Tipo)}));
  if (c)
    for (c->First(); !c->Eof(); c->Next())
      r.insert(static_cast<int>(c->FieldByName(QStringLiteral("NUM"))->AsInteger()), Texto(c.get(), "CTAS"));
  return r;
}

bool GrabarDefinicion1990(int Tipo, const QList<std::pair<int, QString>>& Lineas, QString& TextoError) {
  TextoError.clear();
  try {
    TransaccionAsiento transaccion(TFicheroTransaccion{9});
    BorrarRegistros(9, TCadenaFiltro{Igual(QStringLiteral("TIP"), Tipo)});
    for (const auto& [numero, cuentas] : Lineas)
      TValoresAsiento()
          .Texto("CTAS", cuentas)
          .Texto("CONTRA", QString())
          .GrabarConClave(9, {QString::number(Tipo), QString::number(numero)}, true);
    transaccion.Confirmar();
  } catch (const ErrorPrograma& e) {
    TextoError = e.Mensaje();
    return false;
  }
  return true;
}

QMap<int, QString> LeerDefinicionDefecto1990(int Tipo) {
  QMap<int, QString> r;
  const TConsultaAbierta c(AbrirConsulta(907, QStringLiteral("TIP,COD"), QStringLiteral("*"), 4,
                                         TCadenaFiltro{Igual(QStringLiteral("TIP"), 1000 + Tipo)}));
  if (c)
    for (c->First(); !c->Eof(); c->Next()) {
      const QString cuentas = Texto(c.get(), "CTAS");
      if (cuentas.trimmed().isEmpty()) continue;
      r.insert(static_cast<int>(c->FieldByName(QStringLiteral("COD"))->AsInteger()), cuentas);
    }
  return r;
}

QList<TLineaTitulo1990> LineasTitulo1990(const QString& TextoFichero, int Tipo) {
  QList<TLineaTitulo1990> r;
  const QChar sep(0x00FF);
  for (QString linea : TextoFichero.split(QLatin1Char('\n'))) {
    if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    if (linea.isEmpty() || linea.startsWith(QLatin1Char('#'))) continue;
    const QStringList p = linea.split(sep);
    if (p.size() < 4 || p.at(0).toInt() != Tipo) continue;
    TLineaTitulo1990 t;
    t.Numero = p.at(1).toInt();
    t.Estilo = p.at(2).isEmpty() ? QLatin1Char(' ') : p.at(2).at(0);
    t.Texto = p.at(3);
    r << t;
  }
  return r;
}

QList<TLineaTitulo1990> LeerLineasTitulo1990(const TAplicacion& Aplicacion, int Tipo) {
  const QString ruta = Localizar(RutaPlataforma(Aplicacion.DiscoPrograma + Aplicacion.RutaRaiz +
                                                QStringLiteral("\\DUVURO\\CONFIG\\LINEAS1990.TXT")));
  if (ruta.isEmpty()) return {};
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString texto = QString::fromUtf8(f.readAll());
  if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
  return LineasTitulo1990(texto, Tipo);
}
