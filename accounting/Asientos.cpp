/*
 * Writes, numbers, checks and deletes journal entries, on the first accounting database or on the
 * second one, whose file numbers are 8000 higher. GrabarAsiento checks date, period, locks and
 * series, writes the header through a TAsiento and hands the number used back in the master
 * record. GrabarApunte then adds a line and its distributions, going on from the row counters kept
 * in that same record. The key and value helpers join texts with one separator character, so the
 * key helpers refuse it inside a value. Number allocation holds the period first and then tries
 * successive numbers until the header insert is accepted.
 */
#include "accounting/Asientos.h"

#include <QElapsedTimer>
#include <QSet>
#include <QVariant>
#include <algorithm>

#include "accounting/Asiento.h"
#include "accounting/ComprobacionesAsiento.h"
#include "accounting/ParametrosEmpresa.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/NormalizacionCampos.h"
#include "data/AccesoRegistros.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/InsertarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "data/SiguienteCodigo.h"
#include "data/TransaccionAsiento.h"

// These four texts go with return codes 1 to 4 of ComprobarCabeceraAsiento, in this order. They
// hold accented letters, so they are converted with QString::fromUtf8 where they are used.
const char* const kSinFecha = "No se ha indicado la fecha";
const char* const kSinPeriodo = "El documento no se puede incluir en ningún periodo contable";
const char* const kPeriodoCerrado = "El periodo contable o el mes está cerrado";
const char* const kSinSerie = "No se ha indicado la serie";

namespace {

// Joins the values of a key and the values of a multi-column update. A value that held this
// character would be read as two, which is why TextoClaveAsiento refuses it and Grabar writes such
// a text on its own.
const QChar kSeparador(0x00FF);

// Added to each file number: the entry headers are file 6 with Actual true and file 8006 with it
// false.
int Desplazamiento(bool Actual) { return Actual ? 0 : 8000; }

// Codes and dates may arrive as text or as a number, depending on the column read; text goes
// through TextoAEntero, anything else through Qt's own conversion.
qint64 EnteroDe(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) return TextoAEntero(v.toString());
  return v.toLongLong();
}

QString Marca(bool Doble) { return Doble ? QStringLiteral("*") : QStringLiteral(" "); }

// The columns of a period that a posting checks.
const char* const kColumnasPeriodo = "COD,INI,FIN,CER,MES";

// The periods' rows read fresh; a read the engine could not answer is a
// connection lost, never a period missing.
QList<TFilaDatos> LeerPeriodos(bool Actual, const TCadenaFiltro& Filtro) {
  try {
    return LeerFilasFicheroCampos(20 + Desplazamiento(Actual), QStringLiteral("COD"), QLatin1String(kColumnasPeriodo), 0,
                                  Filtro);
  } catch (const ErrorBaseDatos& e) {
    throw ErrorBaseDatos(TextoSinConexionBD(e.Mensaje()));
  }
}

// An empty list means the period does not exist; a failed read never ends up here as an empty
// list, because LeerPeriodos raises instead.
QList<TFilaDatos> FilasPeriodo(bool Actual, const QString& Periodo) {
  return LeerPeriodos(Actual, Igual(QStringLiteral("COD"), Periodo));
}

}  // namespace

// ---- Values of the records written ----

TValoresAsiento& TValoresAsiento::Texto(const char* Columna, const QString& Valor) {
  // columnas and valores are parallel lists: each setter appends to both, so that one index names
  // a column and its value. Setters do not look for a column already present; only Anadir does.
  columnas << QLatin1String(Columna);
  valores << Valor;
  return *this;
}

TValoresAsiento& TValoresAsiento::Entero(const char* Columna, qint64 Valor) {
  columnas << QLatin1String(Columna);
  valores << QVariant(static_cast<qlonglong>(Valor));
  return *this;
}

TValoresAsiento& TValoresAsiento::Importe(const char* Columna, double Valor) {
  columnas << QLatin1String(Columna);
  // Kept as a double, already rounded; TextoDe turns it into text when Grabar needs it, while
  // GrabarConClave passes it on as a number.
  valores << QVariant(RedondearImporte(Valor));
  return *this;
}

TValoresAsiento& TValoresAsiento::Valor(const QString& Columna, const QVariant& Valor) {
  columnas << Columna;
  valores << Valor;
  return *this;
}

TValoresAsiento& TValoresAsiento::Anadir(const TValoresAsiento& Otros) {
  // Valor appends as the loop runs, so a column that appears twice in Otros is taken once, with
  // its first value.
  for (int i = 0; i < Otros.columnas.size(); ++i)
    if (!columnas.contains(Otros.columnas[i])) Valor(Otros.columnas[i], Otros.valores[i]);
  return *this;
}

QVariant TValoresAsiento::ValorDe(const QString& Columna) const {
  const int i = columnas.indexOf(Columna);
  return i < 0 ? QVariant() : valores.at(i);
}

TValoresAsiento& TValoresAsiento::Real(const char* Columna, double Valor) {
  // Unlike Importe, the value is turned into text here and is not rounded to an amount.
  return Texto(Columna, TextoGeneral(Valor, 15));
}

QString TValoresAsiento::TextoDe(const QVariant& Valor) {
  if (Valor.typeId() == QMetaType::Double) return TextoGeneral(Valor.toDouble(), 15);
  return Valor.toString();
}

void TValoresAsiento::Grabar(int Fichero, const QStringList& Clave) const {
  const QString clave = TextoClaveAsiento(Clave);
  QStringList nombres;
  QStringList juntos;
  for (int i = 0; i < columnas.size(); ++i) {
    const QString texto = TextoDe(valores[i]);
    // In the joined list this text would be split and shift the values after it to the wrong
    // columns, so it gets a single-column update, where the whole text is the value.
    if (texto.contains(kSeparador)) {
      if (!ModificarRegistro(Fichero, clave, columnas[i], texto))
        throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero %1").arg(Fichero));
      continue;
    }
    nombres << columnas[i];
    juntos << texto;
  }
  // Reached with nothing left when the object is empty or when each column was already written on
  // its own.
  if (nombres.isEmpty()) return;
  // With one column the whole text is its value.
  if (!ModificarRegistro(Fichero, clave, nombres.join(QLatin1Char(',')), juntos.join(kSeparador)))
    throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero %1").arg(Fichero));
}

void TValoresAsiento::GrabarConClave(int Fichero, const QStringList& Clave, bool SoloNuevo) const {
  // Called only for its check: a key value holding the separator raises ErrorConversion before
  // anything is written. The joined text is not needed here.
  TextoClaveAsiento(Clave);
  try {
    if (InsertarRegistroConCampos(Fichero, Clave, columnas, valores, SoloNuevo)) return;
  } catch (const ErrorBaseDatos& e) {
    // The engine's reason goes with it.
    throw ErrorBaseDatos(TextoRegistroNoGrabado(Fichero, e.Mensaje()));
  }
  // A file that takes no single statement: the key, then its columns.
  if (SoloNuevo && LocalizarRegistroClaves(Fichero, QVariantList(Clave.begin(), Clave.end())))
    throw ErrorBaseDatos(QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(Fichero));
  // This insert does nothing on a key that already exists, so without SoloNuevo the columns are
  // written over the existing record; the test above is what makes SoloNuevo refuse it.
  InsertarClaveAsiento(Fichero, Clave);
  Grabar(Fichero, Clave);
}

QString TextoClaveAsiento(const QStringList& Clave) {
  // Every value is checked before joining, so the number of parts in the text always equals the
  // number of values in the list.
  for (const QString& v : Clave)
    if (v.contains(kSeparador))
      throw ErrorConversion(QStringLiteral("'%1' no es un valor de clave válido").arg(v));
  return Clave.join(kSeparador);
}

namespace {
// The refusal of a record, with the engine's reason when it gave one.
[[noreturn]] void NoGrabado(int Fichero) { throw ErrorBaseDatos(TextoRegistroNoGrabado(Fichero, UltimoErrorInsercion())); }

qint64& EsperaNumero() {
  // Returned by reference, so that the reader and the setter below share this one value for the
  // whole process.
  static qint64 espera = EsperaNumeroAsientoDefectoMs;
  return espera;
}
}  // namespace

qint64 EsperaNumeroAsiento() { return EsperaNumero(); }

void FijarEsperaNumeroAsiento(int Milisegundos) {
  EsperaNumero() = Milisegundos > 0 ? Milisegundos : EsperaNumeroAsientoDefectoMs;
}

void InsertarClaveAsiento(int Fichero, const QStringList& Clave) {
  if (!InsertarRegistro(Fichero, TextoClaveAsiento(Clave))) NoGrabado(Fichero);
}

void RetenerNumeracion(bool Actual, const QString& Periodo) {
  // A hold lasts to its transaction's end: once per transaction and period
  // (a batch of entries in one transaction holds its period once).
  // Kept by the periods' file, so that a period of the current year and one
  // of the previous year with the same code are each held.
  static qint64 transaccion = 0;
  static QSet<QString> retenidos;
  const qint64 t = TransaccionAsientoAbierta(Actual);
  // Another transaction means the earlier holds have ended, so the remembered periods are dropped
  // and each must be held again.
  if (t != transaccion) {
    transaccion = t;
    retenidos.clear();
  }
  const int fichero = 20 + Desplazamiento(Actual);
  const QString retenido = QString::number(fichero) + QLatin1Char(':') + Periodo;
  // With no transaction open (t is 0) the set proves nothing, as no hold outlasts the call, so the
  // record is held again each time.
  if (t != 0 && retenidos.contains(retenido)) return;
  try {
    RetenerRegistro(fichero, {Periodo});
    // Noted only after the hold succeeds; a failed attempt must not make the next call skip it.
    // The text is for example "20:2024" for the first database and "8020:2024" for the second.
    retenidos.insert(retenido);
  } catch (const ErrorBaseDatos& e) {
    // Another workstation's turn: the entry waits for it from the start.
    if (!ReintentoAsientoEnCurso(Actual)) return;
    if (EsConflictoConcurrencia(e.Mensaje())) TurnoAsientoOcupado(Actual);
    throw;
  }
}

int NumeroSinCabecera(bool Actual, const QString& Periodo, const QString& Serie, int Documento) {
  if (!LocalizarRegistro3Claves(6 + Desplazamiento(Actual), Periodo, Serie, Documento)) return Documento;
  // The result is always above the number found taken. If 15 is taken and the highest header
  // visible is 20, the answer is 21; if 15 is the highest, it is 16.
  return std::max(Documento + 1, ObtenerNumeroDocumento(Actual, Periodo, Serie));
}

void InsertarCabeceraAsiento(bool Actual, const QString& Periodo, const QString& Serie, int& Documento,
                             bool NumeroNuevo) {
  const int fichero = 6 + Desplazamiento(Actual);
  // A number given by the caller, such as that of an entry being replaced, is kept as it is: no
  // hold, no search for another.
  if (!NumeroNuevo) {
    InsertarClaveAsiento(fichero, {Periodo, Serie, QString::number(Documento)});
    return;
  }
  RetenerNumeracion(Actual, Periodo);  // held already when the caller read the number
  Documento = NumeroSinCabecera(Actual, Periodo, Serie, Documento);
  // Refused while another workstation's entry took the number: the next
  // one, as often as the other keeps posting. On a server the insert waits
  // for the other's commit and is then refused. A number found taken is
  // never taken as this entry's.
  QElapsedTimer reloj;
  // The time is looked at only after a refusal, so at least one insert is tried however short the
  // wait is.
  reloj.start();
  while (!InsertarRegistroNuevo(fichero, TextoClaveAsiento({Periodo, Serie, QString::number(Documento)}))) {
    if (reloj.elapsed() >= EsperaNumeroAsiento()) NoGrabado(fichero);
    // Another workstation's hold on the rows, or an entry posted whole
    // again on a clash: the whole entry goes again.
    if (EsConflictoConcurrencia(UltimoErrorInsercion()) || ReintentoAsientoEnCurso(Actual)) NoGrabado(fichero);
    // Passing Documento + 1 is what moves the search on. The refused header may be invisible to
    // this transaction, and asking again for the same number would return it unchanged: after a
    // refusal of 15, 16 is tried even though no header 15 can be seen.
    Documento = NumeroSinCabecera(Actual, Periodo, Serie, Documento + 1);
  }
}


// ---- Numbers and periods ----

int ObtenerNumeroDocumento(bool Actual, const QString& Periodo, const QString& Serie) {
  QVariant siguiente;
  SiguienteCodigo(6 + Desplazamiento(Actual), TextoClaveAsiento({Periodo, Serie}), siguiente);
  const int numero = static_cast<int>(EnteroDe(siguiente));
  // Numbers start at 1, so zero or less is taken as a failed read, not as a free number.
  if (numero <= 0) throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero %1").arg(6 + Desplazamiento(Actual)));
  return numero;
}

namespace {
// The first period by code whose dates hold the date (empty row: none).
TFilaDatos PeriodoDeFecha(bool Actual, int Fecha) {
  const QList<TFilaDatos> filas = LeerPeriodos(Actual, TCadenaFiltro());
  for (const TFilaDatos& f : filas) {
    // Both ends are included. When periods overlap, the one with the lowest code wins, as the rows
    // come in COD order.
    if (EnteroDe(f.value(QStringLiteral("INI"))) <= Fecha && Fecha <= EnteroDe(f.value(QStringLiteral("FIN"))))
      return f;
  }
  return TFilaDatos();
}

// The period's closing mark, or the month's lock of the date.
bool Cerrado(const TFilaDatos& f, int Fecha, bool EsFactura) {
  if (f.value(QStringLiteral("CER")).toString().trimmed() == QLatin1String("*")) return true;
  return MesBloqueado(f.value(QStringLiteral("MES")).toString(), Fecha, EsFactura);
}
}  // namespace

QString BuscarPeriodoFecha(bool Actual, int Fecha) {
  // With no matching period the row is empty, its COD is an invalid value, and the result is an
  // empty string.
  return PeriodoDeFecha(Actual, Fecha).value(QStringLiteral("COD")).toString().trimmed();
}

bool ExistePeriodo(bool Actual, const QString& Periodo) { return !FilasPeriodo(Actual, Periodo).isEmpty(); }

bool ComprobarPeriodoCerrado(bool Actual, const QString& Periodo, int Fecha, bool EsFactura) {
  const QList<TFilaDatos> filas = FilasPeriodo(Actual, Periodo);
  // A missing period counts as closed, so a caller that tests only this function posts nothing
  // into it.
  if (filas.isEmpty()) return true;
  return Cerrado(filas.first(), Fecha, EsFactura);
}

int ComprobarCabeceraAsiento(bool Actual, int Fecha, QString& Periodo, const QString& Serie, bool EsFactura,
                             bool ComprobarCerrado, QString& TextoIncidencias) {
  if (Fecha == 0) {
    TextoIncidencias = QString::fromUtf8(kSinFecha);
    return 1;
  }
  // The period's row is read once, fresh, for its existence and its marks.
  TFilaDatos periodo;
  if (Periodo.isEmpty()) {
    periodo = PeriodoDeFecha(Actual, Fecha);
    // Handed back to the caller, and it stays filled even when a later check refuses with 3 or 4.
    Periodo = periodo.value(QStringLiteral("COD")).toString().trimmed();
  } else {
    // value(0) gives an empty row when the list is empty, which the test below turns into refusal
    // 2.
    periodo = FilasPeriodo(Actual, Periodo).value(0);
  }
  // A period given that is not in file 20 holds no entry either.
  if (Periodo.isEmpty() || periodo.isEmpty()) {
    TextoIncidencias = QString::fromUtf8(kSinPeriodo);
    return 2;
  }
  if (ComprobarCerrado && Cerrado(periodo, Fecha, EsFactura)) {
    TextoIncidencias = QString::fromUtf8(kPeriodoCerrado);
    return 3;
  }
  if (Serie.isEmpty()) {
    TextoIncidencias = QString::fromUtf8(kSinSerie);
    return 4;
  }
  return 0;
}

// ---- Entries ----

int GrabarAsiento(bool Actual, RegistroMaestro& Maestro) {
  // Types 1 and 2 are checked as invoices, so a month locked only for invoices refuses them and
  // lets the other types through.
  if (const int rechazo = ComprobarCabeceraAsiento(Actual, Maestro.Fecha, Maestro.Periodo, Maestro.Serie,
                                                    Maestro.Tipo == 1 || Maestro.Tipo == 2, true,
                                                    Maestro.TextoIncidencias))
    return rechazo;
  // A simulation stops after the checks: Periodo may have been filled in, but no number is
  // allocated and Documento stays as it was.
  if (Maestro.Simulacion) return 0;

  TransaccionAsiento transaccion(Actual);
  TAsiento asiento(Actual);
  TCabeceraAsiento& c = asiento.Cabecera;
  c.Periodo = Maestro.Periodo;
  c.Serie = Maestro.Serie;
  c.Documento = Maestro.Documento;
  c.Fecha = Maestro.Fecha;
  c.Concepto = Maestro.Concepto;
  c.Debe = c.Haber = Maestro.Importe;
  c.Doble = Maestro.Doble;
  c.Tipo = Maestro.Tipo;
  c.TipoIntroduccion = Maestro.TipoIntroduccion;
  c.CodigoTesoreria = Maestro.CodigoTesoreria;
  // A proposed number is treated like a missing one: if another entry has taken it, it gives way
  // to a later one. Any other nonzero number is kept.
  asiento.GrabarCabecera(Maestro.Documento == 0 || Maestro.NumeroPropuesto);
  // The number may have changed while inserting; the caller needs this one for the Documento of
  // each RegistroDetalle it posts.
  Maestro.Documento = c.Documento;
  if (!Maestro.SubcuentaExplotacion.isEmpty()) {
    TFilaReparto linea;
    linea.Linea = 1;
    linea.Valores.Texto("DES", Maestro.Concepto)
        .Texto("CTA", Maestro.SubcuentaExplotacion)
        .Texto("GRU", Maestro.GrupoExplotacion)
        .Entero("SUB", Maestro.SubGrupoExplotacion)
        .Importe("IMPDEB", Maestro.ImporteExplotacion)
        .Texto("TABREP", Maestro.TablaExplotacion)
        .Entero("FEC", Maestro.Fecha)
        .Texto("DOB", Marca(Maestro.Doble));
    asiento.GrabarReparto(25 + Desplazamiento(Actual), linea);
  }
  // Anything raised before this point leaves the guard unconfirmed, and header and distribution
  // are rolled back together.
  transaccion.Confirmar();
  return 0;
}

void GrabarApunte(bool Actual, RegistroMaestro& Maestro, const RegistroDetalle& Detalle) {
  const int d = Desplazamiento(Actual);
  const QString marca = Marca(Detalle.Doble);
  TAsiento asiento(Actual);
  // The line's key comes from Detalle, not from Maestro, which supplies only the row counters; the
  // caller must have copied the final period, series and number into Detalle.
  asiento.Cabecera.Periodo = Detalle.Periodo;
  asiento.Cabecera.Serie = Detalle.Serie;
  asiento.Cabecera.Documento = Detalle.Documento;

  TransaccionAsiento transaccion(Actual);
  TLineaAsiento linea;
  // Copies just the TDatosApunte part of Detalle; the other members of linea keep their initial
  // values.
  static_cast<TDatosApunte&>(linea) = Detalle;
  asiento.GrabarLinea(linea);

  if (Detalle.CrearCuenta) {
    RegistroCuenta cuenta;
    InicializarRegistroCuenta(cuenta);
    cuenta.NCuenta = Detalle.Cuenta;
    cuenta.Nombre = Detalle.NombreCuenta;
    cuenta.NoRegrabar = true;
    GrabarSubcuenta(Actual, true, cuenta);
    // A subaccount the engine refused to insert fails the whole entry.
    if (!Detalle.Cuenta.isEmpty() && !LocalizarRegistro(415 + d, Detalle.Cuenta))
      throw ErrorBaseDatos(QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(415 + d));
  }

  int analitica = Maestro.LineasAnalitica;
  // The slots run from 1 to 100 and index 0 is not read. Empty slots use no row number: with
  // LineasAnalitica at 2 and amounts in slots 1 and 3, the rows are numbered 3 and 4.
  for (int i = 1; i <= 100; ++i) {
    const double importe = Detalle.ImporteAnalitica[i];
    if (importe == 0.0) continue;
    // The side follows the line, not the sign of the split. On a line with Debe 100, a split of 60
    // gives IMPDEB 60 and IMPHAB 0; when Debe is zero it goes to IMPHAB.
    const bool alDebe = Detalle.Debe != 0.0;
    TFilaReparto fila;
    fila.Linea = ++analitica;
    fila.Valores.Entero("FEC", Detalle.Fecha)
        .Texto("CTA", Detalle.Cuenta)
        .Texto("GRU", Detalle.GrupoAnalitica[i])
        .Entero("SUB", Detalle.SubgrupoAnalitica[i])
        .Texto("TABREP", Detalle.TablaAnalitica[i])
        .Importe("IMPDEB", alDebe ? importe : 0.0)
        .Importe("IMPHAB", alDebe ? 0.0 : importe)
        .Texto("DOB", marca)
        .Texto("CLIPRO", QStringLiteral("0"))
        .Texto("DES", Detalle.Concepto);
    asiento.GrabarReparto(25 + d, fila);
  }

  // Works rows are counted apart from the analytic ones and carry a single amount, IMP, with no
  // debit or credit side.
  int obras = Maestro.LineasObras;
  for (int i = 1; i <= 100; ++i) {
    const double importe = Detalle.ImporteObras[i];
    if (importe == 0.0) continue;
    TFilaReparto fila;
    fila.Linea = ++obras;
    fila.Valores.Entero("FEC", Detalle.Fecha)
        .Texto("SOC", Detalle.SociedadObras[i])
        .Entero("OBR", Detalle.ObraObras[i])
        .Entero("CAP", Detalle.CapituloObras[i])
        .Entero("SUBCAP", Detalle.SubcapituloObras[i])
        .Entero("TABLA", Detalle.TablaObras[i])
        .Importe("IMP", importe)
        .Texto("DOB", marca)
        .Texto("DES", Detalle.Concepto);
    asiento.GrabarReparto(78 + d, fila);
  }
  transaccion.Confirmar();
  // The counters advance only once the rows are there.
  Maestro.LineasAnalitica = analitica;
  Maestro.LineasObras = obras;
}

bool BorrarAsiento(bool Actual, const QString& Periodo, const QString& Serie, int Documento, bool SoloComprobar) {
  const int d = Desplazamiento(Actual);
  // Only the second database is checked for locks; with Actual true the deletion goes ahead
  // whatever the period's state. The lookup also places the record that the two LeerCampo calls
  // read, so it must come first. Without a header there is no date to check and the rows are still
  // deleted.
  if (!Actual && LocalizarRegistro3Claves(6 + d, Periodo, Serie, Documento)) {
    QVariant tipo;
    QVariant fecha;
    LeerCampo(6 + d, QStringLiteral("ASITIP"), tipo);
    LeerCampo(6 + d, QStringLiteral("FEC"), fecha);
    const qint64 asitip = EnteroDe(tipo);
    if (ComprobarPeriodoCerrado(false, Periodo, static_cast<int>(EnteroDe(fecha)), asitip == 1 || asitip == 2))
      return true;
  }
  if (SoloComprobar) return false;

  TransaccionAsiento transaccion(Actual);
  const auto condiciones = [&](const char* columna) {
    return TCadenaFiltro{Igual(QStringLiteral("EJE"), Periodo), Igual(QStringLiteral("SER"), Serie),
                         Igual(QLatin1String(columna), Documento)};
  };
  BorrarRegistros(59 + d, condiciones("DOC"));
  BorrarRegistros(76 + d, condiciones("DOC"));
  BorrarRegistros(27 + d, condiciones("DOC"));
  // The lines, and the analytic, works and justification rows, go with the
  // entry, so that a re-posted entry carries none of the old ones.
  TAsiento asiento(Actual);
  asiento.Cabecera.Periodo = Periodo;
  asiento.Cabecera.Serie = Serie;
  asiento.Cabecera.Documento = Documento;
  asiento.BorrarLineas();
  // Rows left without a header are removed too, so a missing header is not an error here.
  if (LocalizarRegistro3Claves(6 + d, Periodo, Serie, Documento)) BorrarRegistro3Claves(6 + d, Periodo, Serie, Documento);
  transaccion.Confirmar();
  return false;
}

RegistroMaestro MaestroReemplazo(const QString& Periodo, const QString& Serie, int Documento,
                                 const QString& SerieAutomatica) {
  RegistroMaestro m;
  InicializarRegistroMaestro(m);
  m.Periodo = Periodo;
  if (!Serie.trimmed().isEmpty() && Documento != 0) {
    // The result can be ignored: with Actual true BorrarAsiento never returns true. The deletion
    // confirms its own guard, so the caller must open one around this call and the new posting for
    // the two to stand or fall together.
    BorrarAsiento(true, Periodo, Serie, Documento, false);
    m.Serie = Serie;
    m.Documento = Documento;
  } else {
    m.Serie = SerieAutomatica;
    // Zero makes GrabarAsiento allocate a new number, whereas the nonzero number kept above is
    // written again as it is.
    m.Documento = 0;
  }
  return m;
}
