#include "accounting/DiferenciasContabilidades.h"

#include <QSet>
#include <QStringList>
#include <cmath>
#include <limits>

#include "accounting/VentanaProceso.h"
#include "common/FuncionesFechas.h"
#include "data/Consultas.h"
#include "platform/db/ConexionBD.h"

namespace {

qint64 Centimos(double Importe) { return std::llround(Importe * 100); }

// What makes two postings equal.
struct TClaveApunte {
  int Fecha = 0;
  QString Subcuenta;
  qint64 Debe = 0;
  qint64 Haber = 0;
  bool operator==(const TClaveApunte&) const = default;
};

size_t qHash(const TClaveApunte& c, size_t Semilla = 0) {
  return qHashMulti(Semilla, c.Fecha, c.Subcuenta, c.Debe, c.Haber);
}

TClaveApunte Clave(const TApunteComparado& a) {
  return {a.Fecha, a.Subcuenta, Centimos(a.Debe), Centimos(a.Haber)};
}

QString CampoNombre(int FicheroSubcuentas) {
  return QStringLiteral("NOM_%1_CTA").arg(FicheroSubcuentas == 5 ? 5 : 415);
}

// An amount as stored: a number. Null, or a text that is no number (a
// C-locale number in a text column is read), cannot be read.
bool LeerImporte(const QVariant& v, double& Importe) {
  Importe = 0;
  if (v.isNull()) return false;
  bool ok = false;
  const double d = v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray
                       ? v.toString().trimmed().toDouble(&ok)
                       : v.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return false;
  Importe = d;
  return true;
}

// A date as stored: a whole number yyyymmdd. Null, or a text that is no
// whole number, cannot be read.
bool LeerFecha(const QVariant& v, int& Fecha) {
  Fecha = 0;
  if (v.isNull()) return false;
  bool ok = false;
  const qlonglong n = v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray
                          ? v.toString().trimmed().toLongLong(&ok)
                          : v.toLongLong(&ok);
  if (!ok || n < 0 || n > std::numeric_limits<int>::max()) return false;
  Fecha = static_cast<int>(n);
  return true;
}

// "Debe ilegible: «abc»", or "Debe ilegible" where nothing is stored.
QString TextoCampoIlegible(const QString& Campo, const QVariant& v) {
  QString t = Campo + QStringLiteral(" ilegible");
  if (!v.isNull()) t += QStringLiteral(": «") + v.toString() + QStringLiteral("»");
  return t;
}

TApunteComparado Apunte(const QVariant& Ser, const QVariant& Cod, const QVariant& Fec, const QVariant& Cta,
                        const QVariant& Nom, const QVariant& Deb, const QVariant& Hab) {
  TApunteComparado a;
  a.Serie = Ser.toString().trimmed();
  a.Numero = Cod.toLongLong();
  a.FechaIlegible = !LeerFecha(Fec, a.Fecha);
  a.Subcuenta = Cta.toString().trimmed();
  a.Nombre = Nom.toString().trimmed();
  a.DebeIlegible = !LeerImporte(Deb, a.Debe);
  a.HaberIlegible = !LeerImporte(Hab, a.Haber);
  QStringList textos;
  if (a.FechaIlegible) textos << TextoCampoIlegible(QStringLiteral("Fecha"), Fec);
  if (a.DebeIlegible) textos << TextoCampoIlegible(QStringLiteral("Debe"), Deb);
  if (a.HaberIlegible) textos << TextoCampoIlegible(QStringLiteral("Haber"), Hab);
  a.TextoIlegible = textos.join(QStringLiteral(", "));
  return a;
}

}  // namespace

TCadenaFiltro CondicionesDiferencias(const TSeleccionDiferencias& s) {
  TCadenaFiltro f{Igual(QStringLiteral("EJE"), s.Periodo)};
  // A posting with no date cannot be placed outside the dates: it is read,
  // and listed as unreadable.
  if (s.FechaInicial != 0)
    f.Anadir(MayorIgual(QStringLiteral("FEC"), s.FechaInicial) || EsNulo(QStringLiteral("FEC")));
  if (s.FechaFinal != 0) f.Anadir(MenorIgual(QStringLiteral("FEC"), s.FechaFinal) || EsNulo(QStringLiteral("FEC")));
  if (!s.SubcuentaInicial.trimmed().isEmpty())
    f.Anadir(MayorIgual(QStringLiteral("CTA"), s.SubcuentaInicial.trimmed()));
  if (!s.SubcuentaFinal.trimmed().isEmpty()) f.Anadir(MenorIgual(QStringLiteral("CTA"), s.SubcuentaFinal.trimmed()));
  return f;
}

QString OrdenDiferencias() { return QStringLiteral("FEC,CTA,EJE,SER,COD,LIN"); }

QList<TApunteComparado> LeerApuntesComparados(int Fichero, const TSeleccionDiferencias& s) {
  const QString nombre = CampoNombre(s.FicheroSubcuentas);
  const QStringList columnas{QStringLiteral("SER"), QStringLiteral("COD"), QStringLiteral("FEC"),
                             QStringLiteral("CTA"), nombre,             QStringLiteral("DEB"),
                             QStringLiteral("HAB")};
  const QString campos = QStringLiteral("EJE,SER,COD,LIN,FEC,CTA,DEB,HAB,") + nombre;
  const TCadenaFiltro filtro = CondicionesDiferencias(s);
  QList<TApunteComparado> r;
  TResultadoSQL directo;
  if (LeerConsultaDirecta(Fichero, OrdenDiferencias(), campos, 0, filtro, directo)) {
    QList<int> p;
    for (const QString& c : columnas) p << directo.Columnas.indexOf(c);
    r.reserve(directo.Filas.size());
    for (const QVariantList& v : directo.Filas)
      r << Apunte(v.value(p[0]), v.value(p[1]), v.value(p[2]), v.value(p[3]), p[4] < 0 ? QVariant() : v.value(p[4]),
                  v.value(p[5]), v.value(p[6]));
    return r;
  }
  const TConsultaAbierta c(AbrirConsulta(Fichero, OrdenDiferencias(), campos, 0, filtro));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    auto v = [&](const QString& n) { return c->FieldByName(n)->Value(); };
    r << Apunte(v(columnas[0]), v(columnas[1]), v(columnas[2]), v(columnas[3]), v(nombre), v(columnas[5]),
                v(columnas[6]));
  }
  return r;
}

QList<TApunteComparado> ApuntesSinPareja(const QList<TApunteComparado>& Propios, const QList<TApunteComparado>& Otros,
                                         const std::function<bool(const TApunteComparado&)>& Avance,
                                         bool& Cancelado) {
  Cancelado = false;
  QSet<TClaveApunte> otros;
  otros.reserve(Otros.size());
  // An unreadable posting is nobody's counterpart.
  for (const TApunteComparado& b : Otros)
    if (!b.Ilegible()) otros.insert(Clave(b));
  QList<TApunteComparado> r;
  for (const TApunteComparado& a : Propios) {
    if (Avance && Avance(a)) {
      Cancelado = true;
      return {};
    }
    if (a.Ilegible() || !otros.contains(Clave(a))) r << a;
  }
  return r;
}

QString TextoAvanceDiferencias(const TApunteComparado& a) {
  return QStringLiteral("Asiento: ") + a.Serie + QLatin1Char('.') + QString::number(a.Numero) +
         QStringLiteral(" de fecha: ") + FechaATexto(a.Fecha);
}

bool BuscarDiferencias(const QString& Actual, const QString& Otra, const TSeleccionDiferencias& Seleccion,
                       QList<TDiferenciaApunte>& Filas) {
  Filas.clear();
  const QList<TApunteComparado> propios = LeerApuntesComparados(7, Seleccion);
  const QList<TApunteComparado> ajenos = LeerApuntesComparados(8007, Seleccion);
  const auto avance = [](const TApunteComparado& a) { return ActualizarMensajeProceso(TextoAvanceDiferencias(a)); };
  QList<TDiferenciaApunte> filas;
  const auto pasada = [&](const QString& BD, const QList<TApunteComparado>& A, const QList<TApunteComparado>& B) {
    const TVentanaProceso ventana(QStringLiteral("Procesando Datos BD: ") + BD, true);
    bool cancelado = false;
    const QList<TApunteComparado> solos = ApuntesSinPareja(A, B, avance, cancelado);
    if (cancelado) return false;
    int linea = 0;
    for (const TApunteComparado& a : solos)
      filas << TDiferenciaApunte{BD,
                                 ++linea,
                                 a.Serie + QLatin1Char('.') + QString::number(a.Numero),
                                 a.Fecha,
                                 a.Subcuenta,
                                 a.Nombre,
                                 a.Debe,
                                 a.Haber,
                                 a.DebeIlegible,
                                 a.HaberIlegible,
                                 a.TextoIlegible,
                                 a.FechaIlegible};
    return true;
  };
  if (!pasada(Actual, propios, ajenos) || !pasada(Otra, ajenos, propios)) return false;
  Filas = filas;
  return true;
}

QString DescripcionDiferencia(const TDiferenciaApunte& f) {
  if (f.TextoIlegible.isEmpty()) return f.Nombre;
  return f.Nombre.isEmpty() ? f.TextoIlegible : f.TextoIlegible + QStringLiteral(" - ") + f.Nombre;
}

QString DefinicionInformeDiferencias() {
  return QStringLiteral("S6_BD*,I_LIN*,S15_ASI,I_FEC,S12_CTA,S80_NOMCTA,R_DEBE,R_HABER");
}

QStringList DisenoListadoDiferencias() {
  return {QStringLiteral("{1}1{3}1{4}BD{5}Base de datos{7}1{9}1{13}921{14}EMP{15}_8"),
          QStringLiteral("{1}1{4}ASI{5}Nº Asiento{7}1{9}1"),
          QStringLiteral("{1}1{4}FEC{5}Fecha{7}150{9}4"),
          QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}250{9}1"),
          QStringLiteral("{1}1{4}NOMCTA{5}Descripción{7}370{9}1"),
          QStringLiteral("{1}1{4}DEBE{5}Debe{7}800{9}14{25}*"),
          QStringLiteral("{1}1{4}HABER{5}Haber{7}920{9}14{25}*")};
}
