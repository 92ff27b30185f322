/*
 * Builds the balance member for small companies from a text table and supplies helpers that work
 * on any member or table passed to them. The table is parsed once and feeds both the member and
 * its breakdowns. EtiquetasPagina lists the labels of a printed page and TextosPagina gives the
 * values for them, so both must form the names and choose the lines alike.
 */
#include "statements/data/BalancePyme.h"

#include <cmath>

#include "data/Importes.h"
#include "statements/data/AjustesMiembro.h"

// Without extern a constant at this level would be private to this file and could not refer to the
// text defined elsewhere.
extern const char* const kTextoBalancePyme;

namespace {

const TTablaMiembro& Tabla() {
  static const TTablaMiembro t = LeerTablaMiembro(kTextoBalancePyme);
  return t;
}

// The shared base comes first and the fields of this form are set on top of it.
TMiembroEstado Construir() {
  TMiembroEstado m = MiembroBalance2010(Tabla());
  m.Pantalla = 80;
  m.Documento = 5;
  m.Tipo = 14;
  m.Paso = 1;
  m.TotalActivo = QStringLiteral("CA18");
  m.TotalPasivo = QStringLiteral("CP34");
  m.CarpetaImpresion = QStringLiteral("\\ZIDUDU\\CUENTAS\\2010\\Pyme\\");
  m.Descarga = QStringLiteral("CUENTAS2010PYME");
  m.Fondo = QStringLiteral("BalancePyme");
  m.AsuntoCorreo = QStringLiteral("Balance de Situación de Pymes. Periodo Contable ");
  m.NombrePdf = QStringLiteral("Balance de Situación de Pymes ");
  return m;
}

}  // namespace

const TMiembroEstado& MiembroBalancePyme() {
  static const TMiembroEstado m = Construir();
  return m;
}

// Gives only the common part; the caller still has to set the screen, document, kind and grand
// totals, as Construir does.
TMiembroEstado MiembroBalance2010(const TTablaMiembro& Tabla) {
  TMiembroEstado m;
  SumasEstado(m, true);
  m.Lineas = Tabla.Lineas;
  m.Totales = Tabla.Totales;
  m.Informe = QStringLiteral("Balance");
  m.Paginas = 3;
  m.SinContabilidad = TSinContabilidad::VeroVaOInstalacion;
  return m;
}

QList<TDesgloseMiembro> DesglosesBalance(const TTablaMiembro& Tabla) {
  QList<TDesgloseMiembro> r;
  for (const TDesgloseTabla& d : Tabla.Desgloses) {
    // A breakdown with fewer than two boxes gives an empty name for the absent one instead of
    // failing.
    const QString uno = d.Casillas.value(0).Nombre, dos = d.Casillas.value(1).Nombre;
    r << TDesgloseMiembro{d.Tag, d.Linea, d.Titulo, Tabla.Titulo(uno), uno, Tabla.Titulo(dos), dos};
  }
  return r;
}

const QList<TDesgloseMiembro>& DesglosesBalancePyme() {
  static const QList<TDesgloseMiembro> d = DesglosesBalance(Tabla());
  return d;
}

// Each visible line gives three labels, whether or not it has an amount: CA18 gives EtiCA18AC,
// EtiCA18AN and EtiCA18NO.
QStringList EtiquetasPagina(const TMiembroEstado& Miembro, int Pagina) {
  QStringList r = {QStringLiteral("EtiAno1"), QStringLiteral("EtiAno2"), QStringLiteral("EtiNif"),
                   QStringLiteral("EtiNombre1"), QStringLiteral("EtiNombre2")};
  if (Pagina == 1 && Miembro.EtiquetaEuros) r << QStringLiteral("EtiEuros");
  for (const TLineaMiembro& l : Miembro.Lineas) {
    if (l.Pagina != Pagina || l.Oculta) continue;
    for (const char* c : {"AC", "AN", "NO"}) r << QStringLiteral("Eti") + l.Nombre + QLatin1String(c);
  }
  return r;
}

// Only labels with something to show get an entry: amounts that round to zero cents and empty
// notes are left out. The keys of Importes and Notas carry no Eti prefix.
QMap<QString, QString> TextosPagina(const TMiembroEstado& Miembro, int Pagina, const QMap<QString, double>& Importes,
                                    const QMap<QString, QString>& Notas) {
  QMap<QString, QString> r;
  if (Pagina == 1 && Miembro.EtiquetaEuros) r.insert(QStringLiteral("EtiEuros"), QStringLiteral("X"));
  for (const TLineaMiembro& l : Miembro.Lineas) {
    if (l.Pagina != Pagina || l.Oculta) continue;
    for (const char* c : {"AC", "AN"}) {
      const QString campo = l.Nombre + QLatin1String(c);
      const double v = Importes.value(campo);
      if (std::llround(v * 100) != 0) r.insert(QStringLiteral("Eti") + campo, ImporteATexto(true, v));
    }
    const QString nota = Notas.value(l.Nombre + QStringLiteral("NO"));
    if (!nota.isEmpty()) r.insert(QStringLiteral("Eti") + l.Nombre + QStringLiteral("NO"), nota);
  }
  return r;
}
