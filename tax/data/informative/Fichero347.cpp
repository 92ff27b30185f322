/*
 * Turns the stored lines of a saved 347 declaration into the writer's records and then hands the
 * result to the user. EntregarFichero347 drives it: it checks the agency folder, fills the master,
 * lets GenerarFichero347 read both line files and run the writer, and then reads the master's
 * Listado, error count and reject count to decide between dropping the file and delivering it. The
 * master is the state the steps share, so the order reset, fill, open, details, generate has to
 * hold. AnotarSalida347 stands apart and only stamps a date in the stored header.
 */
#include "tax/data/informative/Fichero347.h"

#include <QVariant>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DireccionesAEAT.h"
#include "app/DocumentosWord.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "data/Condiciones.h"
#include "data/ModificarRegistros.h"
#include "platform/win/Rutas.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/FilasCalculo.h"
#include "tax/data/ModuloAgencia.h"
#include "tax/data/informative/Modelo347.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

constexpr int kDeclarados = 426;
// Also the value CadaDetalle compares with to mark a detail as a property, so the two constants
// must stay distinct.
constexpr int kInmuebles = 427;

using D = RegistroDetalle347;
using columnas_consulta::TColumnasFila;

// The head both files store: the tax ids, the name, the province and the
// amount.
const TColumnasFila<D> kCabecera{
    .Textos = {{"NIF", &D::NIFPerceptor}, {"NIFREP", &D::NIFRepresentante}, {"NOM", &D::Nombre}},
    .Enteros = {{"PRO", &D::Provincia}},
    .Reales = {{"IMP", &D::Importe}}};

// A declared party's own columns (the quarters apart).
const TColumnasFila<D> kDeclarado{
    .Textos = {{"TIP", &D::Clave}, {"PAINUE", &D::Pais}, {"NIFINT", &D::NIFIntra}},
    .Enteros = {{"ANOMET", &D::AnoMetalico}},
    .Reales = {{"IMPMET", &D::Metalico}, {"SUJIVA", &D::SujetasIVA}, {"IMPCAJ", &D::ImporteCaja}},
    .Marcas = {{"SEG", &D::Seguro}, {"LOC", &D::Local}, {"IVACAJ", &D::CriterioCaja}, {"SUJPAS", &D::SujetoPasivo},
               {"REGADU", &D::Aduanero}}};

// A property's own columns: its situation, cadastral reference and address.
const TColumnasFila<D> kInmueble{
    .Textos = {{"REFCAT", &D::Catastral}, {"BLO", &D::Bloque}, {"PORTAL", &D::Portal}, {"COMPLE", &D::Complemento},
               {"POB", &D::Poblacion}, {"MUNI", &D::Municipio}, {"TIPVIA", &D::TipoVia}, {"DIRVIA", &D::Domicilio},
               {"NUMVIA", &D::Numero}, {"ESCVIA", &D::Escalera}, {"PISVIA", &D::Piso}, {"PUEVIA", &D::Puerta}},
    .Enteros = {{"SIT", &D::Situacion}, {"CODMUN", &D::CodMunicipio}, {"POS", &D::Postal}}};

// The stored rows of Fichero, in their order, each as a party's line: the
// kind, the head, the file's own Columnas, then what Completar adds.
template <typename F>
void CadaDetalle(RegistroMaestro347& m, int Fichero, const TCadenaFiltro& Filtro, const TColumnasFila<D>& Columnas,
                 F Completar) {
  // The filter fixes ANO and TIPDEC, so the order that remains is that of LIN, and the details
  // reach the writer in line order.
  for (const TFilaDatos& f : LeerFilasFichero(Fichero, QStringLiteral("ANO,TIPDEC,LIN"), 0, Filtro)) {
    RegistroDetalle347 d;
    // Each row starts from a blank detail: a party leaves the property members at their initial
    // values and a property those of a party, with nothing carried over from the row before.
    InicializarDetalle347(d);
    // Must be set before GrabarDetalle347, which takes from it the record design, the pair of
    // totals to add to and the checks to make.
    d.TipoInmueble = Fichero == kInmuebles;
    const columnas_consulta::TColumnasDeMapa fila{f};
    columnas_consulta::LeerColumnasFila(d, fila, kCabecera);
    columnas_consulta::LeerColumnasFila(d, fila, Columnas);
    // Runs after the mapped columns and before the write, the last point at which a value can
    // still reach the record.
    Completar(f, d);
    GrabarDetalle347(m, d);
  }
}

TCadenaFiltro Filtro(const TPeticionFichero347& p) {
  return TCadenaFiltro{Igual(QStringLiteral("ANO"), p.Ejercicio), Igual(QStringLiteral("TIPDEC"), p.TipoDeclaracion)};
}

}  // namespace

QString NombreFichero347(int Ejercicio, const QString& Empresa) {
  return QStringLiteral("347_") + QString::number(Ejercicio) + QLatin1Char('_') + Empresa + QStringLiteral(".347");
}

void PrepararMaestro347(RegistroMaestro347& m, const TPeticionFichero347& p, const TParametrosActual& par) {
  // Comes first because it resets the master; whatever was set before it would be lost.
  InicializarMaestro347(m);
  const bool agencia = p.Salida == 3;
  // The same condition under which EntregarFichero347 checks the agency folder; the two must
  // agree. A PDF of 2010 gets no folder or name here, the same output of 2012 gets both.
  const bool conCarpeta = agencia || p.Ejercicio >= 2012;
  m.Internet = agencia;
  if (conCarpeta) {
    m.RutaFichero = par.RutaFicherosAEAT;
    m.NombreFichero = NombreFichero347(p.Ejercicio, p.Empresa);
  }
  // The designs before 2006 choose their path by TipodeProceso alone.
  if (p.Ejercicio < 2006 && agencia) {
    // GenerarModelo347_2002 writes to RutaInternet and not to RutaFichero. Giving both the same
    // folder makes the path EntregarFichero347 builds from RutaFichero the one really written.
    m.TipodeProceso = tpInternet;
    m.RutaInternet = par.RutaFicherosAEAT;
  }
  m.Ejercicio = p.Ejercicio;
  DeclaranteDeParametros(m, par);
  m.FechaEmision = p.Fecha;
  m.CargoFirmante.clear();
  // Has to precede the choice of Anterior, which reads the complementary and substitute flags.
  TipoDeclaracionInformativa(m, p.TipoDeclaracion);
  // Only a complementary or substitute return names the one it follows.
  m.Anterior = m.Complementaria || m.Sustitutiva ? p.Anterior : QString();
  m.HojaAdicional = par.HojaAdicionalAEAT;
  // Switches off the writer's demand for a breakdown by quarters.
  m.ComPropietarios = p.ComPropietarios;
  // A zero in the parameters keeps the waiting time the reset left.
  if (par.TiempoEsperaAEAT != 0) m.TiempoEspera = par.TiempoEsperaAEAT;
}

void GenerarFichero347(RegistroMaestro347& m, const TPeticionFichero347& p) {
  // The writer's file must be open before the first detail. The generation comes last because the
  // declarant's record carries the counts and sums that the details build up.
  AbrirFichero347(m);
  CadaDetalle(m, kDeclarados, Filtro(p), kDeclarado, [](const TFilaDatos& f, RegistroDetalle347& d) {
    // The quarter members are arrays indexed from 1, so q serves both as index and as column
    // suffix: q = 3 reads IMP3 and SUJ3.
    for (int q = 1; q <= 4; ++q) {
      d.ImporteTrimestre[q] = f.value(QStringLiteral("IMP%1").arg(q)).toDouble();
      d.SujetasTrimestre[q] = f.value(QStringLiteral("SUJ%1").arg(q)).toDouble();
    }
  });
  // Properties follow all the parties; they have no columns beyond the mapped ones, hence the
  // empty step.
  CadaDetalle(m, kInmuebles, Filtro(p), kInmueble, [](const TFilaDatos&, RegistroDetalle347&) {});
  if (p.Ejercicio < 2006)
    GenerarModelo347_2002(m);
  else
    GenerarModelo347(m);
}

namespace {

// The error list of the writer: from 2012 the tax id and name beside each
// text (the older screen adds the key).
bool ListarErrores347(TInforme& Listado, const RegistroMaestro347& m, bool SinClave) {
  // Before 2012 the list shows the text alone, without the party arrays. The error arrays count
  // from 1, so the loops run up to NumeroErrores inclusive.
  if (m.Ejercicio < 2012) {
    QStringList errores;
    for (int i = 1; i <= m.NumeroErrores; ++i) errores << m.Errores[i];
    return ListarErroresGeneracion(Listado, QStringLiteral("347"), errores);
  }
  QList<QVariantList> filas;
  if (SinClave) {
    // LIN is the running number of the error. The cuts to 14, 40 and 200 characters match the
    // widths declared in the column string below and have to change together with it.
    for (int i = 1; i <= m.NumeroErrores; ++i)
      filas << QVariantList{i, m.NIFErrores[i].left(14), m.NombreErrores[i].left(40), m.Errores[i].left(200)};
    return ListarErroresGeneracion(
        Listado, QStringLiteral("347"), QStringLiteral("I_LIN*,S14_NIF,S40_NOM,S200_TEX"),
        {QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}1{9}1"), QStringLiteral("{1}1{4}NOM{5}Nombre{7}12{9}1"),
         QStringLiteral("{1}1{4}TEX{5}Error{7}45{9}1")},
        filas, QStringLiteral("Informe de errores"));
  }
  for (int i = 1; i <= m.NumeroErrores; ++i)
    filas << QVariantList{i, m.ClaveErrores[i].left(2), m.NIFErrores[i].left(14), m.NombreErrores[i].left(40),
                          m.Errores[i].left(200)};
  return ListarErroresGeneracion(
      Listado, QStringLiteral("347"), QStringLiteral("I_LIN*,S2_CLA,S14_NIF,S40_NOM,S200_TEX"),
      {QStringLiteral("{1}1{4}LIN{5}Línea{7}1{9}2"), QStringLiteral("{1}1{4}CLA{5}Clave{7}5{9}1"),
       QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}12{9}1"), QStringLiteral("{1}1{4}NOM{5}Nombre{7}30{9}1"),
       QStringLiteral("{1}1{4}TEX{5}Error{7}60{9}1")},
      filas);
}

}  // namespace

bool EntregarFichero347(const TPeticionFichero347& p, TInforme& Listado, bool* Hecho) {
  // Cleared before anything can return, so every early exit leaves it false.
  if (Hecho) *Hecho = false;
  const int ano = p.Ejercicio;
  if ((p.Salida == 3 || ano >= 2012) && !ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla")))
    return false;
  RegistroMaestro347 m;
  PrepararMaestro347(m, p, ParametrosActual());
  {
    // The block bounds the life of the progress window: it is gone before the error list or any
    // question appears. Before 2012 it is shown only when a generator batch is found for the year.
    TAplicacion* a = ObtenerAplicacion();
    const bool conLote = a && !LoteGenerador(QStringLiteral("347"), ano).isEmpty();
    std::unique_ptr<TVentanaProceso> proceso;
    if (conLote || ano >= 2012)
      proceso = std::make_unique<TVentanaProceso>(QStringLiteral("Generando modelo 347"), false);
    GenerarFichero347(m, p);
  }
  // Empty when the master has no folder, as for a printed form before 2012; the steps below test
  // for that before they touch the file.
  const QString fichero =
      m.RutaFichero.isEmpty() ? QString() : QDir(RutaPlataforma(m.RutaFichero)).filePath(m.NombreFichero);
  // The file the writer left, when the user does not want it after its
  // errors: none remains, not even an earlier one of the same name.
  auto descartar = [&fichero] {
    if (!fichero.isEmpty() && QFileInfo::exists(fichero)) QFile::remove(fichero);
  };
  if (!m.Listado) {
    // A design that reported nothing asks nothing.
    if (m.NumeroErrores > 0 || m.NumeroRechazos > 0) {
      // The list is offered in both cases, but the question is only put when there are no rejects:
      // with a reject the condition is already met and the file goes without asking.
      ListarErrores347(Listado, m, p.ErroresSinClave);
      // A value a record could not hold leaves no file to keep.
      if (m.NumeroRechazos > 0 || !ConfirmarFicheroConErrores()) {
        descartar();
        return false;
      }
    }
  }
  if (p.Salida == 3) {
    // Taken from the disk, since a design that reported nothing gets this far without proof of a
    // file. It is settled before the question, so declining the web page does not change it.
    if (Hecho) *Hecho = !fichero.isEmpty() && QFileInfo::exists(fichero);
    if (Confirmar(QStringLiteral("Ficheros generados: ") + m.RutaFichero + m.NombreFichero,
                  QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true))
      AbrirDireccionEscritorio(ObtenerUrlAEAT(ano, 347, fichero, false));
    return true;
  }
  if (ano >= 2012) {
    if (Hecho) *Hecho = true;
    MensajeAviso(QStringLiteral("Se va a acceder a la página Web de la Agencia Tributaria para generar"),
                 QStringLiteral("la predeclaración para su presentación en papel"));
    AbrirDireccionEscritorio(ObtenerUrlAEAT(ano, 347, fichero, true));
    return true;
  }
  // Before 2012 the form is expected as P0.PDF in the work folder. If it is not there the function
  // still returns true, because the delivery was reached, and only Hecho stays false.
  const QString impreso = FicheroTrabajo(QStringLiteral("P0.PDF"));
  if (impreso.isEmpty() || !QFileInfo::exists(impreso)) {
    MensajeAviso(QStringLiteral("No se ha instalado el sistema JAVA de gestión del modelo 347"),
                 QStringLiteral("Consulta con su proveedor"));
    return true;
  }
  if (Hecho) *Hecho = true;
  if (p.Salida == 2)
    AbrirDocumentoEscritorio(impreso);
  else
    ImprimirPDFDocumento(impreso);
  return true;
}

void AnotarSalida347(int Ejercicio, int TipoDeclaracion, int Salida, int Fecha) {
  // Output 3 stamps FECFIC and any other FECLIS, so a printed form leaves the date of the agency
  // file alone. Both key columns are in the condition; with ANO alone the ordinary, complementary
  // and substitute headers of a year would be stamped together.
  ModificarRegistrosCondicion(425, Salida == 3 ? QStringLiteral("FECFIC") : QStringLiteral("FECLIS"),
                              QString::number(Fecha),
                              TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio),
                                            Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)});
}
