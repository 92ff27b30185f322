#include "accounting/Asientos.h"

#include <QVariant>
#include <algorithm>

#include "accounting/ParametrosEmpresa.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/NormalizacionCampos.h"
#include "data/BorrarRegistros.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/ModificarRegistros.h"
#include "data/SiguienteCodigo.h"
#include "data/TransaccionAsiento.h"

const char* const kSinFecha = "No se ha indicado la fecha";
const char* const kSinPeriodo = "El documento no se puede incluir en ningún periodo contable";
const char* const kPeriodoCerrado = "El periodo contable o el mes está cerrado";
const char* const kSinSerie = "No se ha indicado la serie";

namespace {

const QChar kSeparador(0x00FF);

int Desplazamiento(bool Actual) { return Actual ? 0 : 8000; }

qint64 EnteroDe(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) return TextoAEntero(v.toString());
  return v.toLongLong();
}

QString Marca(bool Doble) { return Doble ? QStringLiteral("*") : QStringLiteral(" "); }

// The columns of a period that a posting checks.
const char* const kColumnasPeriodo = "COD,INI,FIN,CER,MES";

QList<TFilaDatos> FilasPeriodo(bool Actual, const QString& Periodo) {
  return LeerFilasFicheroCampos(20 + Desplazamiento(Actual), QStringLiteral("COD"), QLatin1String(kColumnasPeriodo), 0,
                                Igual(QStringLiteral("COD"), Periodo));
}

}  // namespace

// ---- Values of the records written ----

TValoresAsiento& TValoresAsiento::Texto(const char* Columna, const QString& Valor) {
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
  valores << QVariant(RedondearImporte(Valor));
  return *this;
}

TValoresAsiento& TValoresAsiento::Real(const char* Columna, double Valor) {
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
    if (texto.contains(kSeparador)) {
      if (!ModificarRegistro(Fichero, clave, columnas[i], texto))
        throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero %1").arg(Fichero));
      continue;
    }
    nombres << columnas[i];
    juntos << texto;
  }
  if (nombres.isEmpty()) return;
  // With one column the whole text is its value.
  if (!ModificarRegistro(Fichero, clave, nombres.join(QLatin1Char(',')), juntos.join(kSeparador)))
    throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero %1").arg(Fichero));
}

void TValoresAsiento::GrabarConClave(int Fichero, const QStringList& Clave, bool SoloNuevo) const {
  TextoClaveAsiento(Clave);
  try {
    if (InsertarRegistroConCampos(Fichero, Clave, columnas, valores, SoloNuevo)) return;
  } catch (const ErrorBaseDatos&) {
    throw ErrorBaseDatos(QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(Fichero));
  }
  // A file that takes no single statement: the key, then its columns.
  if (SoloNuevo && LocalizarRegistroClaves(Fichero, QVariantList(Clave.begin(), Clave.end())))
    throw ErrorBaseDatos(QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(Fichero));
  InsertarClaveAsiento(Fichero, Clave);
  Grabar(Fichero, Clave);
}

QString TextoClaveAsiento(const QStringList& Clave) {
  for (const QString& v : Clave)
    if (v.contains(kSeparador))
      throw ErrorConversion(QStringLiteral("'%1' no es un valor de clave válido").arg(v));
  return Clave.join(kSeparador);
}

void InsertarClaveAsiento(int Fichero, const QStringList& Clave) {
  if (!InsertarRegistro(Fichero, TextoClaveAsiento(Clave)))
    throw ErrorBaseDatos(QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(Fichero));
}

int NumeroSinCabecera(bool Actual, const QString& Periodo, const QString& Serie, int Documento) {
  if (!LocalizarRegistro3Claves(6 + Desplazamiento(Actual), Periodo, Serie, Documento)) return Documento;
  return std::max(Documento + 1, ObtenerNumeroDocumento(Actual, Periodo, Serie));
}

void InsertarCabeceraAsiento(bool Actual, const QString& Periodo, const QString& Serie, int& Documento,
                             bool NumeroNuevo) {
  const int fichero = 6 + Desplazamiento(Actual);
  if (!NumeroNuevo) {
    InsertarClaveAsiento(fichero, {Periodo, Serie, QString::number(Documento)});
    return;
  }
  Documento = NumeroSinCabecera(Actual, Periodo, Serie, Documento);
  // Refused while another workstation's entry took the number: the next
  // one, as often as the other keeps posting. On a server the insert waits
  // for the other's commit and is then refused, though the posting's own
  // snapshot may not show the other's entry; the other workstation writes
  // only a few entries meanwhile, so a short run of tries is enough.
  constexpr int kIntentos = 100;
  for (int intento = 0; !InsertarRegistro(fichero, TextoClaveAsiento({Periodo, Serie, QString::number(Documento)}));
       ++intento) {
    if (intento >= kIntentos)
      throw ErrorBaseDatos(QStringLiteral("No se ha podido grabar el registro del fichero %1").arg(fichero));
    Documento = NumeroSinCabecera(Actual, Periodo, Serie, Documento + 1);
  }
}

namespace {
// The header with its values, numbered as InsertarCabeceraAsiento does;
// one statement where the file takes it.
void GrabarCabeceraAsiento(bool Actual, const QString& Periodo, const QString& Serie, int& Documento,
                           bool NumeroNuevo, const TValoresAsiento& Valores) {
  const int fichero = 6 + Desplazamiento(Actual);
  const auto clave = [&] { return QStringList{Periodo, Serie, QString::number(Documento)}; };
  if (!AdmiteInsertarConCampos(fichero, 3)) {
    InsertarCabeceraAsiento(Actual, Periodo, Serie, Documento, NumeroNuevo);
    Valores.Grabar(fichero, clave());
    return;
  }
  if (!NumeroNuevo) {
    Valores.GrabarConClave(fichero, clave());
    return;
  }
  // A new number goes in as a new record, which the engine refuses while
  // another entry holds the number: then the next free one, as often as
  // another workstation keeps taking them (see InsertarCabeceraAsiento).
  constexpr int kIntentos = 100;
  for (int intento = 0;; ++intento) {
    try {
      Valores.GrabarConClave(fichero, clave(), true);
      return;
    } catch (const ErrorBaseDatos&) {
      if (intento >= kIntentos) throw;
    }
    Documento = NumeroSinCabecera(Actual, Periodo, Serie, Documento + 1);
  }
}
}  // namespace

// ---- Numbers and periods ----

int ObtenerNumeroDocumento(bool Actual, const QString& Periodo, const QString& Serie) {
  QVariant siguiente;
  SiguienteCodigo(6 + Desplazamiento(Actual), TextoClaveAsiento({Periodo, Serie}), siguiente);
  const int numero = static_cast<int>(EnteroDe(siguiente));
  if (numero <= 0) throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero %1").arg(6 + Desplazamiento(Actual)));
  return numero;
}

namespace {
// The first period by code whose dates hold the date (empty row: none).
TFilaDatos PeriodoDeFecha(bool Actual, int Fecha) {
  const QList<TFilaDatos> filas = LeerFilasFicheroCampos(20 + Desplazamiento(Actual), QStringLiteral("COD"),
                                                         QLatin1String(kColumnasPeriodo), 0, TCadenaFiltro());
  for (const TFilaDatos& f : filas) {
    if (EnteroDe(f.value(QStringLiteral("INI"))) <= Fecha && Fecha <= EnteroDe(f.value(QStringLiteral("FIN"))))
      return f;
  }
  return TFilaDatos();
}

// The period's closing mark, or the month's lock of the date.
bool Cerrado(const TFilaDatos& f, int Fecha, bool EsFactura) {
  if (f.value(QStringLiteral("CER")).toString().trimmed() == QLatin1String("*")) return true;
  const int mes = DescomponerFecha(Fecha).Mes;
  const QString meses = NormalizarTexto(f.value(QStringLiteral("MES")).toString(), 12, 12);
  if (mes < 1 || mes > meses.size()) return false;
  const QChar c = meses.at(mes - 1);
  return c == QLatin1Char('*') || (EsFactura && c == QLatin1Char('P'));
}
}  // namespace

QString BuscarPeriodoFecha(bool Actual, int Fecha) {
  return PeriodoDeFecha(Actual, Fecha).value(QStringLiteral("COD")).toString().trimmed();
}

bool ExistePeriodo(bool Actual, const QString& Periodo) { return !FilasPeriodo(Actual, Periodo).isEmpty(); }

bool ComprobarPeriodoCerrado(bool Actual, const QString& Periodo, int Fecha, bool EsFactura) {
  const QList<TFilaDatos> filas = FilasPeriodo(Actual, Periodo);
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
    Periodo = periodo.value(QStringLiteral("COD")).toString().trimmed();
  } else {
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
  const int d = Desplazamiento(Actual);
  const QString marca = Marca(Maestro.Doble);
  if (const int rechazo = ComprobarCabeceraAsiento(Actual, Maestro.Fecha, Maestro.Periodo, Maestro.Serie,
                                                    Maestro.Tipo == 1 || Maestro.Tipo == 2, true,
                                                    Maestro.TextoIncidencias))
    return rechazo;
  if (Maestro.Simulacion) return 0;

  TransaccionAsiento transaccion(Actual);
  const bool numeroNuevo = Maestro.Documento == 0;
  if (numeroNuevo) Maestro.Documento = ObtenerNumeroDocumento(Actual, Maestro.Periodo, Maestro.Serie);
  const TValoresAsiento cabecera = TValoresAsiento()
                                       .Entero("FEC", Maestro.Fecha)
                                       .Importe("DEB", Maestro.Importe)
                                       .Importe("HAB", Maestro.Importe)
                                       .Texto("DES", Maestro.Concepto)
                                       .Texto("DOB", marca)
                                       .Entero("ASITIP", Maestro.Tipo)
                                       .Entero("TIPINT", Maestro.TipoIntroduccion)
                                       .Entero("CLAOP", Maestro.CodigoTesoreria);
  GrabarCabeceraAsiento(Actual, Maestro.Periodo, Maestro.Serie, Maestro.Documento, numeroNuevo, cabecera);
  const QStringList clave = {Maestro.Periodo, Maestro.Serie, QString::number(Maestro.Documento)};
  if (!Maestro.SubcuentaExplotacion.isEmpty()) {
    const QStringList linea = clave + QStringList{QStringLiteral("1")};
    TValoresAsiento()
        .Texto("DES", Maestro.Concepto)
        .Texto("CTA", Maestro.SubcuentaExplotacion)
        .Texto("GRU", Maestro.GrupoExplotacion)
        .Entero("SUB", Maestro.SubGrupoExplotacion)
        .Importe("IMPDEB", Maestro.ImporteExplotacion)
        .Texto("TABREP", Maestro.TablaExplotacion)
        .Entero("FEC", Maestro.Fecha)
        .Texto("DOB", marca)
        .GrabarConClave(25 + d, linea);
  }
  transaccion.Confirmar();
  return 0;
}

void GrabarApunte(bool Actual, RegistroMaestro& Maestro, const RegistroDetalle& Detalle) {
  const int d = Desplazamiento(Actual);
  const QString marca = Marca(Detalle.Doble);
  const QStringList entrada = {Detalle.Periodo, Detalle.Serie, QString::number(Detalle.Documento)};

  TransaccionAsiento transaccion(Actual);
  const QStringList clave = entrada + QStringList{QString::number(Detalle.Linea)};
  TValoresAsiento()
      .Entero("FEC", Detalle.Fecha)
      .Texto("CTA", Detalle.Cuenta)
      .Importe("DEB", Detalle.Debe)
      .Importe("HAB", Detalle.Haber)
      .Texto("DES", Detalle.Concepto)
      .Texto("CONTRA", Detalle.Contra)
      .Texto("DOB", marca)
      .Entero("ASITIP", Detalle.Tipo)
      .Texto("TER", Detalle.Tercero)
      .GrabarConClave(7 + d, clave);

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
  for (int i = 1; i <= 100; ++i) {
    const double importe = Detalle.ImporteAnalitica[i];
    if (importe == 0.0) continue;
    ++analitica;
    const QStringList linea = entrada + QStringList{QString::number(analitica)};
    const bool alDebe = Detalle.Debe != 0.0;
    TValoresAsiento()
        .Entero("FEC", Detalle.Fecha)
        .Texto("CTA", Detalle.Cuenta)
        .Texto("GRU", Detalle.GrupoAnalitica[i])
        .Entero("SUB", Detalle.SubgrupoAnalitica[i])
        .Texto("TABREP", Detalle.TablaAnalitica[i])
        .Importe("IMPDEB", alDebe ? importe : 0.0)
        .Importe("IMPHAB", alDebe ? 0.0 : importe)
        .Texto("DOB", marca)
        .Texto("CLIPRO", QStringLiteral("0"))
        .Texto("DES", Detalle.Concepto)
        .GrabarConClave(25 + d, linea);
  }

  int obras = Maestro.LineasObras;
  for (int i = 1; i <= 100; ++i) {
    const double importe = Detalle.ImporteObras[i];
    if (importe == 0.0) continue;
    ++obras;
    const QStringList linea = entrada + QStringList{QString::number(obras)};
    TValoresAsiento()
        .Entero("FEC", Detalle.Fecha)
        .Texto("SOC", Detalle.SociedadObras[i])
        .Entero("OBR", Detalle.ObraObras[i])
        .Entero("CAP", Detalle.CapituloObras[i])
        .Entero("SUBCAP", Detalle.SubcapituloObras[i])
        .Entero("TABLA", Detalle.TablaObras[i])
        .Importe("IMP", importe)
        .Texto("DOB", marca)
        .Texto("DES", Detalle.Concepto)
        .GrabarConClave(78 + d, linea);
  }
  transaccion.Confirmar();
  // The counters advance only once the rows are there.
  Maestro.LineasAnalitica = analitica;
  Maestro.LineasObras = obras;
}

bool BorrarAsiento(bool Actual, const QString& Periodo, const QString& Serie, int Documento, bool SoloComprobar) {
  const int d = Desplazamiento(Actual);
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
  BorrarRegistros(7 + d, condiciones("COD"));
  BorrarRegistros(59 + d, condiciones("DOC"));
  BorrarRegistros(76 + d, condiciones("DOC"));
  BorrarRegistros(25 + d, condiciones("COD"));
  BorrarRegistros(27 + d, condiciones("DOC"));
  // Works and justification rows go with the entry, so that a re-posted
  // entry carries none of the old ones.
  BorrarRegistros(78 + d, condiciones("COD"));
  BorrarRegistros(80 + d, condiciones("COD"));
  if (LocalizarRegistro3Claves(6 + d, Periodo, Serie, Documento)) BorrarRegistro3Claves(6 + d, Periodo, Serie, Documento);
  transaccion.Confirmar();
  return false;
}
