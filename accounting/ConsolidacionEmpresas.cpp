#include "accounting/ConsolidacionEmpresas.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include "accounting/CopiaEntreEmpresas.h"
#include "accounting/EmpresaOrigen.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/CredencialesSaaS.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "data/AccesoRegistros.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Referencias.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"

const char* const kTextoConsolidacion = "Consolidando Contabilidades";
const char* const kTextoPeriodoConsolidacionInexistente = "El periodo indicado no existe";

namespace {

constexpr int kBaseLista = 1000;
constexpr qlonglong kRangoEmpresa = 1000000;
const QString kCOD = QStringLiteral("COD");
const QString kEJE = QStringLiteral("EJE");
const QString kCTA = QStringLiteral("CTA");

// Every record of a destination file, or those of one period.
void Vaciar(int Numero, const QString& Periodo = QString()) {
  VaciarFichero(Numero, Periodo.isNull() ? TCadenaFiltro() : TCadenaFiltro{Igual(kEJE, Periodo)});
}

// The origin's rows of file n in the order of the columns named, of the
// period when Periodo is not null.
QList<QVariantList> LeerOrigen(const TCopiaFichero& Copia, const QStringList& Orden,
                               const QString& Periodo = QString()) {
  return Copia.Leer(Periodo.isNull() ? TCadenaFiltro() : TCadenaFiltro{Igual(kEJE, Periodo)}, Orden);
}

QString Clave(const QVariant& v) { return v.toString().trimmed(); }

// The destination's codes of each chart file and the series, filled as
// the companies bring them (the files start empty).
using TCodigosDestino = QHash<int, QSet<QString>>;

// Copies the origin's records of file n missing in the destination.
void CopiarFaltantes(int n, TCodigosDestino& Codigos) {
  const TCopiaFichero copia(8000 + n, n);
  const int cod = copia.ColumnaObligada(kCOD);
  QSet<QString>& presentes = Codigos[n];
  for (const QVariantList& f : LeerOrigen(copia, {kCOD})) {
    const QString c = Clave(f.at(cod));
    if (presentes.contains(c)) continue;
    copia.Insertar(f);
    presentes.insert(c);
  }
}

// A later company's subaccounts that its lines use: its lines' distinct
// subaccounts and its chart, both in code order, merged in one pass.
void CopiarSubcuentasUsadas(int n, TCodigosDestino& Codigos) {
  const TTablaCopia lineas = TablaCopia(8007);
  const QString cta = lineas.Conexion->CitarIdentificador(kCTA);
  TResultadoSQL usadas;
  try {
    usadas = lineas.Conexion->EjecutarLectura(
        QStringLiteral("SELECT DISTINCT ") + cta + QStringLiteral(" FROM ") + lineas.Nombre, {});
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
  QStringList cuentas;
  for (const QVariantList& f : usadas.Filas) {
    const QString c = Clave(f.value(0));
    if (!c.isEmpty()) cuentas << c;
  }
  cuentas.sort();
  const TCopiaFichero copia(8000 + n, n);
  const int cod = copia.ColumnaObligada(kCOD);
  QList<QVariantList> plan = LeerOrigen(copia, {kCOD});
  std::stable_sort(plan.begin(), plan.end(),
                   [cod](const QVariantList& x, const QVariantList& y) { return Clave(x.at(cod)) < Clave(y.at(cod)); });
  QSet<QString>& presentes = Codigos[n];
  int i = 0;
  for (const QVariantList& f : plan) {
    const QString c = Clave(f.at(cod));
    while (i < cuentas.size() && cuentas.at(i) < c) ++i;
    if (i >= cuentas.size()) break;
    if (cuentas.at(i) != c || presentes.contains(c)) continue;
    copia.Insertar(f);
    presentes.insert(c);
  }
}

// The period's entries of file 8000 + n into file n, their documents in
// the company's range.
void CopiarAsientos(int n, const QString& Periodo, int Empresa, const QStringList& Orden) {
  const TCopiaFichero copia(8000 + n, n);
  const int cod = copia.ColumnaObligada(kCOD);
  for (QVariantList f : LeerOrigen(copia, Orden, Periodo)) {
    f[cod] = DocumentoConsolidado(Empresa, f.at(cod).toLongLong());
    copia.Insertar(f);
  }
}

bool Adjuntar(TAplicacion& a, TEmpresaOrigen& Origen, const QString& Codigo) {
  if (a.VersionRemota) return Origen.Elegir(Codigo, TCredencialesSaaS{a.UsuarioSaaS, a.PasswordSaaS});
  return Origen.Elegir(Codigo);
}

// Attaches a listed company, or names it and stops the run.
void AdjuntarOError(TAplicacion& a, TEmpresaOrigen& Origen, const QString& Codigo) {
  if (Codigo.trimmed().compare(a.BDatos.trimmed(), Qt::CaseInsensitive) == 0)
    throw ErrorPrograma(QStringLiteral("La base de datos origen y destino no pueden ser la misma"));
  if (!Adjuntar(a, Origen, Codigo.trimmed())) throw ErrorPrograma(TextoOrigenNoEncontrado(Codigo.trimmed()));
}

// The chart step: the destination's chart and series emptied, then each
// company's brought in list order.
void ConsolidarPlanCuentas(TAplicacion& a, const QList<TBaseConsolidar>& Lista, int AnoEjercicio) {
  const TFicherosPlanConsolidar p = FicherosPlanConsolidar(AnoEjercicio);
  for (int n : {p.Grupos, p.Subgrupos, p.Cuentas, 4, p.Subcuentas}) Vaciar(n);
  TCodigosDestino codigos;
  bool primera = true;
  for (const TBaseConsolidar& l : Lista) {
    const QString bd = l.BDat.trimmed();
    TEmpresaOrigen origen(a, {4, p.Grupos, p.Subgrupos, p.Cuentas, p.Subcuentas, 7});
    AdjuntarOError(a, origen, bd);
    AvanzarCopia(QStringLiteral("Creando datos. Series ") + bd);
    CopiarFaltantes(4, codigos);
    AvanzarCopia(QStringLiteral("Creando datos. Grupos ") + bd);
    CopiarFaltantes(p.Grupos, codigos);
    AvanzarCopia(QStringLiteral("Creando datos. Subgrupos ") + bd);
    CopiarFaltantes(p.Subgrupos, codigos);
    AvanzarCopia(QStringLiteral("Creando datos. Cuentas ") + bd);
    CopiarFaltantes(p.Cuentas, codigos);
    AvanzarCopia(QStringLiteral("Creando datos. Subcuentas ") + bd);
    if (primera)
      CopiarFaltantes(p.Subcuentas, codigos);
    else
      CopiarSubcuentasUsadas(p.Subcuentas, codigos);
    primera = false;
  }
}

// The entries step: the period's entries emptied, then each company's
// copied into its range.
void ConsolidarAsientos(TAplicacion& a, const QList<TBaseConsolidar>& Lista, const QString& Periodo) {
  Vaciar(7, Periodo);
  Vaciar(6, Periodo);
  int empresa = 0;
  for (const TBaseConsolidar& l : Lista) {
    const QString bd = l.BDat.trimmed();
    ++empresa;
    TEmpresaOrigen origen(a, {6, 7});
    AdjuntarOError(a, origen, bd);
    AvanzarCopia(QStringLiteral("Creando datos. Asientos ") + bd);
    CopiarAsientos(6, Periodo, empresa, {kEJE, QStringLiteral("FEC"), QStringLiteral("SER"), kCOD});
    AvanzarCopia(QStringLiteral("Creando datos. Apuntes ") + bd);
    CopiarAsientos(7, Periodo, empresa, {kEJE, QStringLiteral("FEC"), QStringLiteral("SER"), kCOD, QStringLiteral("LIN")});
  }
}

}  // namespace

QList<TBaseConsolidar> LeerBasesConsolidar() {
  QList<TBaseConsolidar> lista;
  {
    const TConsultaAbierta c(
        AbrirConsulta(12, kCOD, QStringLiteral("COD,BDNOM"), 0, TCadenaFiltro{Mayor(kCOD, kBaseLista)}));
    if (!c) return lista;
    for (c->First(); !c->Eof(); c->Next())
      lista.append({static_cast<int>(c->FieldByName(kCOD)->AsInteger() - kBaseLista),
                    c->FieldByName(QStringLiteral("BDNOM"))->AsString().trimmed(), QString()});
  }
  for (TBaseConsolidar& l : lista)
    if (!l.BDat.isEmpty() && LocalizarRegistro2Claves(921, 8, l.BDat))
      l.Nombre = LeerTextoCampo(921, "EMP").trimmed();
  return lista;
}

void GrabarBasesConsolidar(const QList<TBaseConsolidar>& Lista) {
  QList<TBaseConsolidar> orden = Lista;
  std::stable_sort(orden.begin(), orden.end(),
                   [](const TBaseConsolidar& x, const TBaseConsolidar& y) { return x.Codigo < y.Codigo; });
  const TTablaCopia t = TablaCopia(12);
  const QString cod = t.Conexion->CitarIdentificador(kCOD);
  const QString insercion = QStringLiteral("INSERT INTO ") + t.Nombre + QStringLiteral(" (") + cod + QLatin1Char(',') +
                            t.Conexion->CitarIdentificador(QStringLiteral("BDNOM")) + QStringLiteral(") VALUES (?,?)");
  TransaccionAsiento transaccion(TFicheroTransaccion{12});
  VaciarFichero(12, TCadenaFiltro{Mayor(kCOD, qlonglong(kBaseLista))});
  try {
    for (const TBaseConsolidar& l : orden)
      t.Conexion->Ejecutar(insercion, {qlonglong(kBaseLista + l.Codigo), l.BDat.trimmed()});
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
  transaccion.Confirmar();
}

TFicherosPlanConsolidar FicherosPlanConsolidar(int AnoEjercicio) {
  if (AnoEjercicio > 2007) return {411, 412, 413, 415};
  return {1, 2, 3, 5};
}

qlonglong DocumentoConsolidado(int Empresa, qlonglong Codigo) { return Empresa * kRangoEmpresa + Codigo; }

int AnoPeriodoConsolidar(const QString& Periodo) {
  if (Periodo.trimmed().isEmpty() || !LocalizarRegistro(20, Periodo.trimmed())) return 0;
  QVariant ini;
  LeerCampo(20, QStringLiteral("INI"), ini);
  return static_cast<int>(ini.toLongLong() / 10000);
}

TResultadoConsolidacion Consolidar(TAplicacion& a, const QString& Periodo, const QList<TBaseConsolidar>& Lista) {
  TResultadoConsolidacion r;
  const QString periodo = Periodo.trimmed();
  if (periodo.isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar el periodo del que desea realizar la consolidación"));
    return r;
  }
  QList<TBaseConsolidar> lista;
  for (const TBaseConsolidar& l : Lista)
    if (!l.BDat.trimmed().isEmpty()) lista.append(l);
  if (lista.isEmpty()) {
    MensajeAviso(QStringLiteral("No se han indicado Bases de datos a consolidar"));
    return r;
  }
  std::stable_sort(lista.begin(), lista.end(),
                   [](const TBaseConsolidar& x, const TBaseConsolidar& y) { return x.Codigo < y.Codigo; });
  // A period the company does not hold would pick the old chart's files
  // and empty them: refused before anything is asked.
  const int ano = AnoPeriodoConsolidar(periodo);
  if (ano == 0) {
    MensajeAviso(QString::fromUtf8(kTextoPeriodoConsolidacionInexistente), periodo);
    return r;
  }
  if (!ConfirmarBorradoProceso(QStringLiteral("El proceso eliminará todos los datos de la base de datos actual"),
                               QStringLiteral("Confirme si desea continuar")))
    return r;
  EjecutarCopia(r, [&] {
    const TVentanaProceso ventana(QString::fromUtf8(kTextoConsolidacion), true);
    TransaccionAsiento transaccion(TFicheroTransaccion{6});
    AvanzarCopia(QStringLiteral("Inicializando Base de datos"));
    ConsolidarPlanCuentas(a, lista, ano);
    ConsolidarAsientos(a, lista, periodo);
    transaccion.Confirmar();
  });
  if (!r.TextoError.isEmpty()) MensajeAviso(r.TextoError);
  return r;
}
