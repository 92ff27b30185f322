#include "accounting/EmpresaNueva.h"

#include "accounting/TiposLibroOficial.h"

#include <QFile>
#include <QTextStream>
#include <functional>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "accounting/TiposLibroOficial.h"
#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/FuncionesNumeros.h"
#include "data/Condiciones.h"
#include "data/InsertarRegistros.h"
#include "data/ModificarRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConjuntoDatos.h"
#include "platform/rtl/FormatoRegional.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"

namespace {

// Said when a write of a new company's standard data or of its chart is
// refused, by a record's statement or by the commit: none of it stays
// written.
constexpr char kDatosNoGrabados[] = "Los datos estándar de la empresa no se han grabado: se ha deshecho toda la grabación";
constexpr char kPlanNoGrabado[] = "El plan de cuentas de la empresa no se ha grabado: se ha deshecho toda la grabación";

// Runs Grabacion, a routine's writes and their commit under its own guard
// (rolled back by the time a refusal leaves it): the refusal is told under
// Cabecera, with the record's and the engine's reason beneath.
void GrabarConCabecera(const char* Cabecera, const std::function<void()>& Grabacion) {
  const auto texto = [Cabecera](const QString& Motivo) {
    const QString cabecera = QString::fromUtf8(Cabecera);
    return Motivo.trimmed().isEmpty() ? cabecera : cabecera + QLatin1Char('\n') + Motivo.trimmed();
  };
  try {
    Grabacion();
  } catch (const ErrorBaseDatos& e) {
    throw ErrorBaseDatos(texto(e.Mensaje()));
  } catch (const EDatabaseError& e) {
    throw EDatabaseError(texto(e.Mensaje));
  }
}

const QChar kSep(0x00FF);

void Insertar(int Fichero, const QString& Clave) { InsertarYModificarRegistro(Fichero, Clave, QString(), QString()); }

void Grabar(int Fichero, const QString& Clave, const QString& Campos, const QStringList& Valores) {
  InsertarYModificarRegistro(Fichero, Clave, Campos, Valores.join(kSep));
}

// One line of CONN001.TXT: item k of the record, "" beyond its end.
class TLinea {
 public:
  explicit TLinea(const QString& Texto) : partes(Texto.split(QLatin1Char(','))) {}
  QString Texto(int k) const { return k < partes.size() ? partes.at(k) : QString(); }
  QString Entero(int k) const { return QString::number(TextoAEntero(Texto(k))); }
  // A number written with ".", handed on in the program's number format:
  // the shortest text that reads back as the same double.
  QString Numero(int k) const {
    bool bien = false;
    const double v = Texto(k).trimmed().toDouble(&bien);
    QString t = QString::number(bien ? v : 0.0, 'f', QLocale::FloatingPointShortest);
    t.replace(QLatin1Char('.'), FormatoRegional().SeparadorDecimal);
    return t;
  }
  QString Cuenta(int k, int Digitos) const { return ExpandirCuenta(Texto(k), Digitos); }
  // A subaccount written from its first digits: zeros complete it on the
  // right ("4751" is 475100000 with 9 digits).
  QString Subcuenta(int k, int Digitos) const {
    const QString t = Texto(k).trimmed();
    return t.isEmpty() || t.size() >= Digitos ? t : t + QString(Digitos - t.size(), QLatin1Char('0'));
  }

 private:
  QStringList partes;
};

void AplicarParametro(int Fichero, const TLinea& l, int Digitos) {
  const QString clave = l.Entero(1);
  switch (TextoAEntero(clave)) {
    case 1:
      // The automatic series, the profit and loss, VAT and withholding
      // subaccounts (professionals' and rents', issued and received).
      Grabar(Fichero, clave, QStringLiteral("SERAUT,PERGAN,IVAACR,IVADEU,RETEMI,RETREC,RALEMI,RALREC"),
             {l.Texto(2), l.Cuenta(3, Digitos), l.Cuenta(4, Digitos), l.Cuenta(5, Digitos), l.Subcuenta(6, Digitos),
              l.Subcuenta(7, Digitos), l.Subcuenta(8, Digitos), l.Subcuenta(9, Digitos)});
      break;
    case 2: Grabar(Fichero, clave, QStringLiteral("ENT"), {l.Entero(2)}); break;
    case 15:
    case 16: Grabar(Fichero, clave, QStringLiteral("NOMEMP"), {l.Texto(2)}); break;
    case 21: Grabar(Fichero, clave, QStringLiteral("SOPIV2"), {l.Texto(2)}); break;
    case 30: Grabar(Fichero, clave, QStringLiteral("DIG"), {l.Entero(2)}); break;
    default: Insertar(Fichero, clave); break;
  }
}

void AplicarLinea(int Base, const TLinea& l, int Digitos) {
  const QString uno = QStringLiteral("1");
  switch (TextoAEntero(l.Texto(0))) {
    case 4: Grabar(Base + 4, l.Texto(1), QStringLiteral("NOM"), {l.Texto(2)}); break;
    case 12: AplicarParametro(Base + 12, l, Digitos); break;
    case 19: Grabar(Base + 19, l.Entero(1), QStringLiteral("NOM"), {l.Texto(2)}); break;
    case 67:
      Grabar(Base + 67, uno + kSep + l.Texto(1), QStringLiteral("NOM,TIP,DEF,IVA,SERDIR,CONCP,CONGI,CLA303,CONPAG"),
             {l.Texto(2), l.Entero(3), l.Texto(4), l.Numero(5), l.Texto(6), l.Entero(7), l.Entero(8), l.Entero(9),
              l.Entero(10)});
      break;
    case 401:
      Grabar(Base + 401, uno + kSep + l.Entero(1), QStringLiteral("TIP,POR,IVASOP,IVAREP"),
             {l.Entero(2), l.Numero(3), l.Cuenta(4, Digitos), l.Cuenta(5, Digitos)});
      break;
    case 428: {
      QStringList valores = {l.Texto(3)};
      for (int tramo = 0; tramo < 3; ++tramo) {
        const int k = 4 + 4 * tramo;
        valores << l.Entero(k) << l.Entero(k + 1) << l.Numero(k + 2) << l.Numero(k + 3);
      }
      valores << l.Entero(16) << l.Texto(17);
      // The fourth range follows the class.
      valores << l.Entero(18) << l.Entero(19) << l.Numero(20) << l.Numero(21);
      Grabar(Base + 428, l.Entero(1) + kSep + l.Entero(2),
             QStringLiteral("NOM,DES1,HAS1,TIVA1,TREC1,DES2,HAS2,TIVA2,TREC2,DES3,HAS3,TIVA3,TREC3,TIPRET,CLA,"
                            "DES4,HAS4,TIVA4,TREC4"),
             valores);
      break;
    }
    default: break;
  }
}

QString FicheroValoresIniciales(const TAplicacion& a) {
  return BuscarSinMayusculas(RutaPlataforma(a.DiscoPrograma + a.RutaRaiz + QStringLiteral("\\VZKUTIL\\FICHEROS")),
                             QStringLiteral("CONN001.TXT"));
}

void GrabarValoresIniciales(int Base, const QString& Fichero, int Digitos) {
  QFile f(Fichero);
  if (!f.open(QIODevice::ReadOnly)) return;
  QTextStream t(&f);
  t.setEncoding(QStringConverter::Utf8);
  while (!t.atEnd()) AplicarLinea(Base, TLinea(t.readLine()), Digitos);
}

void GrabarPeriodo(int Fichero, int Ano, const QString& Defecto, int Anterior) {
  const QString codigo = QString::number(Ano);
  QStringList campos = {"NOM", "INI", "FIN", "MON", "DEF"};
  QStringList valores = {QStringLiteral("Ejercicio ") + codigo, codigo + QStringLiteral("0101"),
                         codigo + QStringLiteral("1231"), QStringLiteral("2"), Defecto};
  if (Anterior != 0) {
    campos << QStringLiteral("ANT");
    valores << QString::number(Anterior);
  }
  Grabar(Fichero, codigo, campos.join(QLatin1Char(',')), valores);
}

void GrabarLibrosOficiales(int Base) {
  const QList<TFilaDatos> filas = LeerFilasFichero(
      907, QStringLiteral("TIP,COD"), 0,
      {Mayor(QStringLiteral("TIP"), 1000), TCondicion("CTAS<>''"_sql), !EsNulo(QStringLiteral("CTAS"))});
  for (const TFilaDatos& fila : filas) {
    const QString ctas = fila.value(QStringLiteral("CTAS")).toString();
    if (ctas.trimmed().isEmpty()) continue;
    // The default kind maps onto its statement kind (1051 onto the
    // cooperative kind 24, and so on); rows of other kinds are not
    // definitions.
    const int tip = TipoLibroDeDefecto(static_cast<int>(fila.value(QStringLiteral("TIP")).toLongLong()));
    if (tip == 0) continue;
    const QString clave = QString::number(tip) + kSep + QString::number(fila.value(QStringLiteral("COD")).toLongLong());
    Grabar(Base + 9, clave, QStringLiteral("CTAS"), {ctas});
  }
}

// The marker column of a plan, and the column its names come from first.
struct TColumnasPlan {
  QString Marca;
  QString Nombre;
};

TColumnasPlan ColumnasPlan(int Plan) {
  switch (Plan) {
    case 1: return {QStringLiteral("PYM"), QString()};
    case 2: return {QStringLiteral("CTAS"), QString()};
    case 3: return {QStringLiteral("SFLPYM"), QStringLiteral("TIT2")};
    case 4: return {QStringLiteral("SFLABR"), QStringLiteral("TIT2")};
    case 5: return {QStringLiteral("COOPYM"), QStringLiteral("TIT3")};
    case 6: return {QStringLiteral("COOABR"), QStringLiteral("TIT3")};
    default: return {QString(), QStringLiteral("TIT3")};
  }
}

QString NombrePlan(const TFilaDatos& Fila, const TColumnasPlan& c) {
  const QString propio = c.Nombre.isEmpty() ? QString() : Fila.value(c.Nombre).toString().trimmed();
  return propio.isEmpty() ? Fila.value(QStringLiteral("NOM")).toString().trimmed() : propio;
}

QList<TFilaDatos> FilasNivel(int Nivel, const TColumnasPlan& c) {
  TCadenaFiltro filtro{Igual(QStringLiteral("TIP"), Nivel)};
  if (!c.Marca.isEmpty()) filtro << Igual(c.Marca, QStringLiteral("*"));
  return LeerFilasFichero(907, QStringLiteral("TIP,COD"), 0, filtro);
}

QString Relleno(const QString& Codigo, int Digitos) {
  return Codigo.size() < Digitos ? Codigo + QString(Digitos - Codigo.size(), QLatin1Char('0')) : Codigo;
}

}  // namespace

int TipoSubcuentaPlan(int Cuenta) {
  const int subgrupo = Cuenta / 10;
  if (subgrupo >= 20 && subgrupo <= 23) return 3;
  switch (Cuenta) {
    case 300: return 5;
    case 400:
    case 410: return 2;
    case 430:
    case 440: return 1;
    case 570:
    case 572: return 4;
    default: return 0;
  }
}

void InicializarDatosEmpresa(bool Actual, bool SoloPeriodosAnteriores, int Digitos, int TipoInstalacion) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const int base = Actual ? 0 : 8000;
  QString valores = FicheroValoresIniciales(*a);
  if (valores.isEmpty()) {
    ComprobarDescarga(QStringLiteral("FICCONUTIL"));
    valores = FicheroValoresIniciales(*a);
  }
  const bool completa = !SoloPeriodosAnteriores && TipoInstalacion == 0;
  const int ano = FechaHoy() / 10000;

  GrabarConCabecera(kDatosNoGrabados, [&] {
    TransaccionAsiento transaccion(Actual);
    if (completa && !valores.isEmpty()) GrabarValoresIniciales(base, valores, Digitos);
    if (completa) {
      GrabarPeriodo(base + 20, ano, QStringLiteral("*"), 0);
    } else {
      GrabarPeriodo(base + 20, ano - 1, QStringLiteral("*"), ano - 2);
      GrabarPeriodo(base + 20, ano - 2, QString(), 0);
    }
    if (completa) GrabarLibrosOficiales(base);
    transaccion.Confirmar();
  });
}

void CrearPlanContable(int Plan, int DigitosSubcuenta, int DigitosAuxiliar, bool Actual) {
  const int base = Actual ? 0 : 8000;
  const TColumnasPlan columnas = ColumnasPlan(Plan);
  GrabarConCabecera(kPlanNoGrabado, [&] {
    TransaccionAsiento transaccion(Actual);

    for (const TFilaDatos& f : FilasNivel(11, columnas)) {
      const QString cod = QString::number(f.value(QStringLiteral("COD")).toLongLong());
      Grabar(base + 411, cod, QStringLiteral("NOM"), {NombrePlan(f, columnas)});
    }
    for (const TFilaDatos& f : FilasNivel(12, columnas)) {
      const qint64 cod = f.value(QStringLiteral("COD")).toLongLong();
      Grabar(base + 412, QString::number(cod), QStringLiteral("NOM,GRU"),
             {NombrePlan(f, columnas), QString::number(cod / 10)});
    }
    for (const TFilaDatos& f : FilasNivel(13, columnas)) {
      const qint64 cod = f.value(QStringLiteral("COD")).toLongLong();
      const qint64 grupo = cod > 9999 ? cod / 10000 : cod > 999 ? cod / 1000 : cod / 100;
      const qint64 subgrupo = cod > 9999 ? cod / 1000 : cod > 999 ? cod / 100 : cod / 10;
      const QString codigo = QString::number(cod);
      const QString nombre = NombrePlan(f, columnas);
      const QStringList niveles = {nombre, QString::number(grupo), QString::number(subgrupo)};
      Grabar(base + 413, codigo, QStringLiteral("NOM,GRU,SUB"), niveles);
      if (cod >= 999) continue;

      QString auxiliar = QStringLiteral("0");
      if (DigitosAuxiliar != 0 && codigo.size() <= DigitosAuxiliar) {
        auxiliar = Relleno(codigo, DigitosAuxiliar);
        Grabar(base + 449, auxiliar, QStringLiteral("NOM,GRU,SUB,CTA"), niveles + QStringList{codigo});
      }
      Grabar(base + 415, Relleno(codigo, DigitosSubcuenta), QStringLiteral("NOM,GRU,SUB,CTA,CTAAUX,TIP"),
             niveles + QStringList{codigo, auxiliar, QString::number(TipoSubcuentaPlan(static_cast<int>(cod)))});
    }
    transaccion.Confirmar();
  });
}
