/*
 * Prepares a listing's design and reads its data. Changes to columns go to a working copy of
 * Cabecera; opening the data takes that copy, finds the file's engine, builds one statement and
 * keeps the resulting dataset until CerrarDatos. The engine and slot found by LocalizarFichero
 * decide both the query and which descriptions are joined in it, so they must be set before either
 * is asked for. Field reads then go through caches tied to the open dataset, and printing marks
 * through a cache tied to the text of the design lines.
 */
#include "listings/data/Informe.h"

#include <QDir>

#include "app/Aplicacion.h"
#include "app/Fichero.h"
#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "data/ConsultasTemporales.h"
#include "listings/data/ConsultaListado.h"
#include "listings/data/DisenoListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConsultaSQL.h"
#include "platform/db/TablaSQL.h"
#include "platform/rtl/FormatoRegional.h"
#include "platform/win/Rutas.h"

// A TEmisorListado is read directly, without the property system; another object gives its "Tag"
// property, and a null sender gives 0.
int EtiquetaEmisor(const QObject* Emisor) {
  if (const auto* e = qobject_cast<const TEmisorListado*>(Emisor)) return e->Tag;
  return Emisor ? Emisor->property("Tag").toInt() : 0;
}

TInforme::TInforme(QObject* Propietario) : QObject(Propietario) {}

TInforme::~TInforme() { CerrarDatos(); }

// The global application wins over the component's own pointer, which serves when there is no
// global one. With neither it throws, so callers can use the reference unchecked.
TAplicacion& TInforme::App() const {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) a = Aplicacion;
  if (!a) throw ErrorBaseDatos(QStringLiteral("No hay aplicación"));
  return *a;
}

// The copy is taken once: later calls return at the flag, so marks already put on DisenoListado
// survive. A change made to Cabecera after that does not reach the working copy until Inicializar
// copies it again.
void TInforme::TomarDiseno() {
  if (Inicializado) return;
  Inicializado = true;
  DisenoListado = Cabecera;
}

// Discards filters, texts, counters and marks of the previous run and starts again from Cabecera.
// Inicializado is left as it was, so if the design had not been taken yet, the next TomarDiseno
// copies Cabecera once more.
void TInforme::Inicializar() {
  Filtrado = TCadenaFiltro();
  Linea1.clear();
  Linea2.clear();
  Linea3.clear();
  Linea4.clear();
  TituloEmpresa.clear();
  TituloDireccion.clear();
  TituloPoblacion.clear();
  TituloProvincia.clear();
  TituloCIF.clear();
  NumLineas = NumLineasGrupo1 = NumLineasGrupo2 = NumLineasGrupo3 = NumLineasGrupo4 = 0;
  SaltodePagina = false;
  VentanaCorreo = true;
  EMail.clear();
  Asunto.clear();
  Mensaje.clear();
  Moneda = MiDefecto;
  DisenoListado = Cabecera;
}

void TInforme::PonerMarca(int Columna, int Numero, const QString& Valor) {
  TomarDiseno();
  if (Columna < 0 || Columna >= DisenoListado.size())
    throw ErrorPrograma(QStringLiteral("El listado no tiene la columna %1").arg(Columna));
  DisenoListado[Columna] = PonerMarcaLinea(DisenoListado.at(Columna), Numero, Valor);
}

void TInforme::QuitarMarca(int Columna, int Numero) {
  TomarDiseno();
  if (Columna < 0 || Columna >= DisenoListado.size())
    throw ErrorPrograma(QStringLiteral("El listado no tiene la columna %1").arg(Columna));
  DisenoListado[Columna] = QuitarMarcaLinea(DisenoListado.at(Columna), Numero);
}

void TInforme::AsignarTitulo(int Columna, const QString& Titulo) { PonerMarca(Columna, 5, Titulo); }

void TInforme::AsignarCabecera(int Grupo, const QString& CabecerasinOrden, const QString& CabeceraconOrden) {
  TomarDiseno();
  AsignarGrupoDiseno(DisenoListado, Grupo, CabecerasinOrden, CabeceraconOrden);
}

// Only the first line listing the field is marked. The range goes into Cabecera, so it outlives
// Inicializar, but a working copy already taken does not see it until then.
void TInforme::AcotarCampo(const QString& NombreCampo, const QVariant& Desde, const QVariant& Hasta) {
  for (QString& linea : Cabecera) {
    if (ValorMarca(linea, 4) != NombreCampo) continue;
    linea = PonerMarcaLinea(linea, 11, Desde.toString());
    linea = PonerMarcaLinea(linea, 12, Hasta.toString());
    return;
  }
}

void TInforme::LocalizarFichero() {
  TAplicacion& a = App();
  slot = 0;
  // A true result means the file could not be opened.
  if (a.AbrirFicheroAplicacion(Fichero, slot))
    throw ErrorBaseDatos(QStringLiteral("No se puede abrir el fichero %1").arg(Fichero));
  motor = TAccesoFichero::DeSlot(a, Fichero, slot).Via;
  // File 12345 gives program 12. On Firebird or SQL Server it is reduced to 345; on the local
  // engine or in a working table it stays 12345. File 45 has program 0 and is never reduced.
  programa = Fichero >= 1001 && Fichero <= 98999 ? Fichero / 1000 : 0;
  // A file of another program's server database is its file there; the
  // component's Fichero stays as the screen set it.
  ficheroReducido = programa != 0 && (motor == TMotorFichero::Firebird || motor == TMotorFichero::SQLServer) ? Fichero % 1000 : Fichero;
}

// Decides whether a description can be joined in the statement or must be looked up apart. It
// relies on motor, slot and ficheroReducido, so before LocalizarFichero has run the answer is
// false. A file still numbered 1000 or more after reduction is not joined either.
bool TInforme::LineaEnlazadaEnConsulta(const QString& Linea) const {
  if (MarcaBooleana(Linea, 33)) return false;
  const int f = MarcaEntera(Linea, 13);
  if (f < 1 || f > 500 || FicheroDataSet || motor == TMotorFichero::Ninguno || ficheroReducido >= 1000) return false;
  TAplicacion& a = App();
  const TTable* local = motor == TMotorFichero::Local ? TAccesoFichero::DeSlot(a, Fichero, slot).TablaLocal() : nullptr;
  // A local table lying in the temporaries folder is not joined. Both paths are cleaned before
  // comparing, so a trailing separator or a ".." does not make the same folder look different.
  if (local && !a.RutaTemporales.isEmpty() &&
      QDir::cleanPath(CarpetaDeAlias(local->DatabaseName())) ==
          QDir::cleanPath(RutaPlataforma(a.RutaTemporales)))
    return false;
  // From a working table, the join needs the code's file to be a temporary in the same engine too.
  if (motor == TMotorFichero::Temporal && !a.EsTemporalSqlIte(f)) return false;
  return true;
}

bool TInforme::EnlazadoEnConsulta(int Columna) const {
  return LineaEnlazadaEnConsulta(DisenoListado.value(Columna));
}

const TInforme::TMarcasImpresion& TInforme::MarcasImpresion(int Columna) {
  // Growing the list can move its entries, so a reference returned earlier must not be kept across
  // calls.
  if (marcasImpresion.size() < DisenoListado.size()) marcasImpresion.resize(DisenoListado.size());
  TMarcasImpresion& m = marcasImpresion[Columna];
  const QString& linea = DisenoListado.at(Columna);
  // The copy kept holds the line's text, so a line changed since has other
  // storage.
  if (m.Linea.isNull() || m.Linea.constData() != linea.constData() || m.Linea.size() != linea.size()) {
    m.Linea = linea;
    m.Tipo = MarcaEntera(linea, 9);
    m.Parametro = MarcaEntera(linea, 8);
    m.Decimales = MarcaEntera(linea, 34);
    m.Fichero = MarcaEntera(linea, 13);
    m.Izquierda = MarcaEntera(linea, 7);
    m.Hueco = MarcaEntera(linea, 31);
    m.DescripcionFija = MarcaBooleana(linea, 32);
    // A changed line may name another file, so the join question and the cell position are asked
    // afresh.
    m.Enlazado = -1;
    m.CeldaDescripcion = -1;
    m.NombreDescripcion.clear();
  }
  return m;
}

bool TInforme::EnlazadoImpresion(int Columna) {
  // Called for its effect: it creates or refreshes the entry, which is then taken again in
  // writable form to store the answer.
  MarcasImpresion(Columna);
  TMarcasImpresion& m = marcasImpresion[Columna];
  if (m.Enlazado < 0) m.Enlazado = EnlazadoEnConsulta(Columna) ? 1 : 0;
  return m.Enlazado == 1;
}

// The order matters: Sentencia reads the working copy, and the motor and slot that
// LocalizarFichero sets.
TSentenciaConsulta TInforme::ConsultaListado(const QString& Indice) {
  TomarDiseno();
  LocalizarFichero();
  return Sentencia(Indice);
}

TSentenciaConsulta TInforme::Sentencia(const QString& Indice) {
  TAplicacion& a = App();
  TPeticionListado p;
  const TAccesoFichero acceso = TAccesoFichero::EnVia(a, Fichero, slot, motor);
  switch (motor) {
    case TMotorFichero::Firebird:
    case TMotorFichero::Local:
    case TMotorFichero::SQLServer:
      // Leaving without a table name ends in the error raised after the switch.
      if (!acceso.Tabla) break;
      p.Motor = motor == TMotorFichero::Firebird ? mbFirebird : motor == TMotorFichero::Local ? mbLocal : mbSQLServer;
      p.Tabla = acceso.Tabla->TableName().section(QLatin1Char('.'), 0, 0);
      break;
    case TMotorFichero::Temporal:
      if (TFichero* def = DefinicionTemporal(a, Fichero)) {
        p.Motor = mbLocal;
        p.Tabla = def->Nombre();
      }
      break;
    default:
      break;
  }
  if (p.Tabla.isEmpty()) throw ErrorBaseDatos(QStringLiteral("El fichero %1 no se puede listar").arg(Fichero));
  p.ConPrefijo = !a.BDatos.isEmpty();
  // The prefix is the table name without its last three characters: EMP1CLI gives EMP1.
  // AliasDescripcion needs it later.
  prefijo = p.Tabla.left(p.Tabla.size() - 3);
  p.Diseno = DisenoListado;
  p.Filtrado = Filtrado;
  p.Indice = Indice;
  // The statement builder asks the same function as the printing side, so both agree on which
  // descriptions are joined.
  p.UnidoEnConsulta = [this](const QString& linea) { return LineaEnlazadaEnConsulta(linea); };
  const bool temporal = motor == TMotorFichero::Temporal;
  // Keys come from the temporary's definition or from the opened slot, where "A;B" becomes two
  // names. A file that cannot be opened, or has no definition, gives an empty list.
  p.ClavesFichero = [&a, temporal](int f) -> QStringList {
    if (temporal) {
      TFichero* def = DefinicionTemporal(a, f);
      return def ? def->Claves() : QStringList();
    }
    int s = 0;
    if (a.AbrirFicheroAplicacion(f, s) || s == 0) return {};
    return a.Claves[s].split(QLatin1Char(';'), Qt::SkipEmptyParts);
  };
  p.AliasDescripciones = &aliasDescripcion;
  return ConstruirConsultaListado(p);
}

// The alias recorded for the column comes first; when there is none it is worked out from the
// prefix and the line's marks 13 and 14.
QString TInforme::AliasDescripcion(int Columna) const {
  const QString a = aliasDescripcion.value(Columna);
  if (!a.isEmpty()) return a;
  const QString linea = DisenoListado.value(Columna);
  return AliasEnlazado(prefijo, MarcaEntera(linea, 13), ValorMarca(linea, 14));
}

void TInforme::AbrirDatos(const QString& Indice) {
  TomarDiseno();
  // The previous query and the caches go first, so a failure further on leaves no old rows to be
  // listed.
  CerrarDatos();
  DescripcionesBuscadas.clear();
  if (FicheroDataSet) {
    motor = TMotorFichero::Sistema;
    if (!Indice.isEmpty()) {
      try {
        // "-FEC" loses its first character and sorts FEC in descending order; "COD,FEC" becomes
        // "COD;FEC", the separator the dataset's index expects.
        if (Indice.contains(QLatin1Char('-')))
          FicheroDataSet->AddIndex(QStringLiteral("Ordenacion"), Indice.mid(1), true, true);
        else
          FicheroDataSet->AddIndex(QStringLiteral("Ordenacion"), QString(Indice).replace(QLatin1Char(','), QLatin1Char(';')),
                                   true);
        FicheroDataSet->setIndexName(QStringLiteral("Ordenacion"));
      } catch (const EDatabaseError& e) {
        // Database errors are rethrown as ErrorBaseDatos, so callers handle one type whatever the
        // engine.
        throw ErrorBaseDatos(e.Mensaje);
      }
    }
    FicheroDataSet->First();
    return;
  }
  LocalizarFichero();
  // A system table without a supplied dataset has no query.
  if (motor == TMotorFichero::Sistema) return;
  const TSentenciaConsulta s = Sentencia(Indice);
  TAplicacion& a = App();
  if (motor == TMotorFichero::Temporal) {
    consulta.reset(EjecutarConsultaTemporales(a, DefinicionTemporal(a, Fichero), s));
    // The unique_ptr is the sole owner; with a parent left, the dataset could be deleted twice.
    consulta->setParent(nullptr);
    registros = 1;
    return;
  }
  // The query is held locally until it has opened. If Open throws, it is freed here and consulta
  // stays empty.
  std::unique_ptr<TConsultaSQL> q;
  if (motor == TMotorFichero::Firebird)
    q = std::make_unique<TIBQuery>();
  else if (motor == TMotorFichero::SQLServer)
    q = std::make_unique<TMSQuery>();
  else
    q = std::make_unique<TConsultaSQL>();
  TConexionBD* conexion = TAccesoFichero::EnVia(a, Fichero, slot, motor).ConexionSentencias();
  q->SQL = s.SQL;
  q->Params = s.Valores;
  q->Conexion = conexion;
  try {
    q->Open();
    q->First();
  } catch (const EDatabaseError& e) {
    throw ErrorBaseDatos(e.Mensaje);
  }
  if (motor == TMotorFichero::Firebird || motor == TMotorFichero::SQLServer) registros = q->RecordCount();
  consulta = std::move(q);
}

// The field cache recognises its dataset by address, and a later dataset may be given the same
// one, so the cache must be emptied along with the query. Calling this with nothing open is
// harmless, as the destructor may do.
void TInforme::CerrarDatos() {
  conjuntoCampos = nullptr;
  posicionesCampos.clear();
  for (TCampoVisto& c : camposVistos) c = {};
  marcasImpresion.clear();
  if (consulta) consulta->Close();
  consulta.reset();
}

TDataSet* TInforme::DatosListado() const {
  if (motor == TMotorFichero::Sistema) return FicheroDataSet.data();
  return consulta.get();
}

QVariant TInforme::CampoSQL(const QString& Campo) const {
  TDataSet* d = DatosListado();
  if (!d) return QVariant();
  // The column's place, found by name once per dataset and field (the
  // listing reads every field of every row by name).
  const QList<TFieldDef>& definiciones = d->FieldDefs();
  // Another dataset, or definitions rebuilt in other storage, makes the remembered places
  // worthless, so both caches start empty.
  if (d != conjuntoCampos || definiciones.constData() != definicionesVistas) {
    conjuntoCampos = d;
    definicionesVistas = definiciones.constData();
    posicionesCampos.clear();
    for (TCampoVisto& c : camposVistos) c = {};
  }
  // The names asked for are kept by their storage, in a small table of
  // places found from it. A name kept here holds its storage, so no other
  // text can take it: the same storage and size is the same name, and the
  // column's name kept beside it tells that the column in that place is
  // still the one found.
  const int vistos = int(std::size(camposVistos));
  const quintptr clave = quintptr(Campo.constData());
  // The mask works because the table has 128 places, a power of two. Storage at address 4096 gives
  // 512 xor 4, which is 516, and so place 4.
  const int inicio = int((clave >> 3) ^ (clave >> 10)) & (vistos - 1);
  int i = -1;
  int hallado = -1;
  int libre = -1;
  // At most four places are tried, wrapping at the end: 126, 127, 0, 1. An unused place ends the
  // search early.
  for (int k = 0, j = inicio; k < 4; ++k, j = (j + 1) & (vistos - 1)) {
    const TCampoVisto& c = camposVistos[j];
    if (c.Nombre.constData() == Campo.constData() && c.Nombre.size() == Campo.size() && !Campo.isNull()) {
      hallado = j;
      if (c.Indice >= 0 && c.Indice < definiciones.size()) {
        const QString& nombre = definiciones.at(c.Indice).Name;
        // Shared storage settles most cases without comparing characters. If neither test holds, i
        // stays -1 and the slower search below renews this same entry.
        if ((nombre.constData() == c.Definicion.constData() && nombre.size() == c.Definicion.size()) ||
            nombre == Campo)
          i = c.Indice;
      }
      break;
    }
    if (c.Nombre.isNull()) {
      libre = j;
      break;
    }
  }
  if (i < 0) {
    auto p = posicionesCampos.constFind(Campo);
    i = p != posicionesCampos.constEnd() ? *p : -1;
    // A remembered place is trusted only while the column there still bears the name, exactly or
    // with other capitals.
    if (i < 0 || i >= definiciones.size() ||
        (definiciones.at(i).Name != Campo && definiciones.at(i).Name.compare(Campo, Qt::CaseInsensitive) != 0)) {
      try {
        // Called for its exception: an unknown field stops here, before a place is stored for it.
        d->FieldByName(Campo);
      } catch (const EDatabaseError& e) {
        throw ErrorBaseDatos(e.Mensaje);
      }
      i = d->IndiceCampo(Campo);
      posicionesCampos.insert(Campo, i);
    }
    // Reuses the entry of the same name, else a free place, else overwrites the starting one. A
    // name pushed out is still found through posicionesCampos.
    TCampoVisto& visto = camposVistos[hallado >= 0 ? hallado : libre >= 0 ? libre : inicio];
    visto.Nombre = Campo;
    visto.Indice = i;
    visto.Definicion = i >= 0 && i < definiciones.size() ? definiciones.at(i).Name : QString();
  }
  QVariant v = d->ValorCampo(i);
  // As the dataset's fields give them (TField::AsString, AsInteger,
  // AsFloat).
  switch (definiciones.at(i).DataType) {
    // The local engine reports its text columns as memos.
    case ftString:
    case ftMemo:
      // A text already held as one is given as it is.
      if (v.typeId() == QMetaType::QString) return v;
      if (v.isNull()) return QString();
      // A number in a text column is written with up to 15 significant digits and the regional
      // decimal separator: 12.5 reads "12,5" where that is a comma.
      if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), FormatoRegional().SeparadorDecimal);
      return v.toString();
    case ftInteger:
      if (v.typeId() == QMetaType::LongLong) return v;
      return ValorSegunTipo(v, ftInteger).toLongLong();
    case ftFloat:
      if (v.typeId() == QMetaType::Double) return v;
      // A null real comes out as 0, whereas a null text above gives an empty string.
      return v.toDouble();
    default: return QVariant();
  }
}

QVariant TInforme::CampoInforme(const QString& Campo) const {
  // For these outputs the query is not consulted: without ValorNombrado the result is an empty
  // variant.
  if (TipoSalida == 4 || TipoSalida == 6 || TipoSalida == 25) return ValorNombrado ? ValorNombrado(Campo) : QVariant();
  return CampoSQL(Campo);
}
