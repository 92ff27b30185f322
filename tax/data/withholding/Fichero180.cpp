/*
 * Generates the yearly modelo 180 from its stored header and lines, as an agency file or for paper
 * filing, and prints the recipients' withholding certificates. GenerarFichero180 fills a master
 * record, passes it with the lines through the function pointers of a TEscritor180, and then reads
 * the outcome from that same record: Listado, the refusals and the errors. The outcome decides
 * whether the return is stamped with today's date or its stamp is cleared. The certificates read
 * the same two files but do not go through the writer.
 */
#include "tax/data/withholding/Fichero180.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/DireccionesAEAT.h"
#include "common/Errores.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "common/ServiciosEscritorio.h"
#include "data/Condiciones.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "tax/data/withholding/CertificadosRetenciones.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/withholding/Modelo180.h"
#include "tax/data/ModuloAgencia.h"
#include "tax/data/RutaFicherosAgencia.h"

namespace {

// The return's header, keyed by year and declaration type; it holds the issue date and the output
// stamps.
constexpr int kCabecera = 416;
// The return's lines, one per certificate or detail record, numbered by LIN under the header's
// key.
constexpr int kLineas = 417;

QString Texto(const QVariantMap& f, const char* c) { return f.value(QString::fromLatin1(c)).toString().trimmed(); }
// A column absent from the row reads as 0, and as empty text or 0.0 in its two companions, so a
// misspelt name raises no error.
int Entero(const QVariantMap& f, const char* c) { return f.value(QString::fromLatin1(c)).toInt(); }
double Real(const QVariantMap& f, const char* c) { return f.value(QString::fromLatin1(c)).toDouble(); }

TCadenaFiltro Filtro(int Ejercicio, int Tipo) {
  return TCadenaFiltro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("TIPDEC"), Tipo)};
}

const QString kOrden = QStringLiteral("ANO,TIPDEC,LIN");

// The writer's errors offered as a list: the text alone before 2012, the
// tax id and name beside it from 2012.
void ListarErrores180(const RegistroMaestro180& m, TInforme& Errores, TInforme& ErroresNIF) {
  if (m.Ejercicio < 2012) {
    QStringList textos;
    // Errores counts from 1. The second bound keeps the loop within the error limit even when
    // NumeroErrores is higher.
    for (int i = 1; i <= m.NumeroErrores && i <= kErroresModelo180; ++i) textos << m.Errores[i];
    ListarErroresGeneracion(Errores, QStringLiteral("180"), textos);
    return;
  }
  QList<QVariantList> filas;
  for (int i = 1; i <= m.NumeroErrores && i <= kErroresModelo180; ++i)
    filas << QVariantList{i, m.NIFErrores[i].left(14), m.NombreErrores[i].left(40), m.Errores[i].left(200)};
  ListarErroresGeneracion(ErroresNIF, QStringLiteral("180"), QStringLiteral("I_LIN*,S14_NIF,S40_NOM,S200_TEX"),
                          {QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}50{9}1"), QStringLiteral("{1}1{4}NOM{5}Nombre{7}150{9}1"),
                           QStringLiteral("{1}1{4}TEX{5}Error{7}450{9}1")},
                          filas);
}

}  // namespace

QString NombreFichero180(int Ejercicio, const QString& Empresa) {
  return QStringLiteral("180_") + QString::number(Ejercicio) + QLatin1Char('_') + Empresa + QStringLiteral(".180");
}

// The year changes the generating routine alone: 2005 still takes GenerarModelo180_2003, 2006
// takes GenerarModelo180. The other four steps are shared.
TEscritor180 EscritorModelo180(int Ejercicio) {
  TEscritor180 e;
  e.InicializarMaestro = &InicializarMaestro180;
  e.AbrirFichero = &AbrirFichero180;
  e.InicializarDetalle = &InicializarDetalle180;
  e.GrabarDetalle = &GrabarDetalle180;
  if (Ejercicio <= 2005)
    e.Generar = &GenerarModelo180_2003;
  else
    e.Generar = &GenerarModelo180;
  return e;
}

void PrepararMaestro180(RegistroMaestro180& m, const TPeticionFichero180& p, const TEmpresaActual& emp,
                        const TParametrosActual& par, const TEscritor180& e) {
  // Has to come first, since the fields set below would otherwise be exposed to the initializer.
  // Fields that are skipped further down keep what it left in them.
  e.InicializarMaestro(m);
  m.Ejercicio = p.Ejercicio;
  m.NIFRetenedor = emp.NIF;
  m.Nombre = emp.Nombre;
  m.Administracion = emp.AdminHacienda;
  m.SiglaDireccion = emp.TipoVia;
  m.Direccion = emp.NombreVia;
  m.NumeroDireccion = static_cast<int>(TextoAEntero(emp.NumeroVia));
  m.Poblacion = emp.Poblacion;
  m.CodigoPostal = emp.CodigoPostal;
  m.Provincia = ProvinciaPostal(emp.CodigoPostal);
  m.FechaEmision = p.Fecha;
  m.NombreFirmante = emp.NombreRepresentante;
  m.CargoFirmante = emp.CargoRepresentante;
  m.TelefonoContacto = emp.Telefono;
  m.NombreContacto = emp.NombreRepresentante;
  m.HojaAdicional = par.HojaAdicionalAEAT;
  // A waiting time of 0 means not configured, and the initializer's value stays.
  if (par.TiempoEsperaAEAT != 0) m.TiempoEspera = par.TiempoEsperaAEAT;
  // Must precede the next test, which relies on the marks for this declaration type; the earlier
  // return's reference is copied just for a complementary or substitute one.
  TipoDeclaracionInformativa(m, p.TipoDeclaracion);
  if (m.Complementaria || m.Sustitutiva) m.Anterior = p.Anterior;
  m.Internet = p.Salida == 3;
  // From 2012 the paper route needs a file too, so it gets a path and name as well. For earlier
  // years on paper neither is set here.
  if (p.Salida == 3 || p.Ejercicio >= 2012) {
    m.RutaFichero = par.RutaFicherosAEAT;
    m.NombreFichero = NombreFichero180(p.Ejercicio, p.Empresa);
  }
}

void PrepararDetalle180(RegistroDetalle180& d, const QVariantMap& f) {
  d.NIFPerceptor = Texto(f, "NIF");
  d.NIFRepresentante = Texto(f, "NIFREP");
  d.Nombre = Texto(f, "NOM");
  d.Provincia = Entero(f, "PRO");
  // Modality 2 is the one in kind; any other value, including a missing one, counts as money.
  // PrepararCertificado180 splits its amounts by the same test.
  d.EnEspecie = Entero(f, "MOD") == 2;
  d.Base = Real(f, "BAS");
  d.Porcentaje = Real(f, "PORRET");
  d.Retencion = Real(f, "RET");
  d.EjercicioDevengo = Entero(f, "DEV");
  d.Situacion = Entero(f, "SIT");
  d.Catastral = Texto(f, "REFCAT");
  d.TipoVia = Texto(f, "TIPVIA");
  d.Domicilio = Texto(f, "DIRVIA");
  d.Numeracion = Texto(f, "TIPNUM");
  d.Numero = Texto(f, "NUMVIA");
  d.Calificador = Texto(f, "CALNUM");
  d.Bloque = Texto(f, "BLO");
  d.Portal = Texto(f, "PORTAL");
  d.Escalera = Texto(f, "ESCVIA");
  d.Piso = Texto(f, "PISVIA");
  d.Puerta = Texto(f, "PUEVIA");
  d.Postal = Entero(f, "POS");
  d.CodMunicipio = Entero(f, "CODMUN");
  d.Complemento = Texto(f, "COMPLE");
  d.Poblacion = Texto(f, "POB");
  d.Municipio = Texto(f, "MUNI");
  d.ProvinciaInm = Entero(f, "PROINM");
}

// Keeps the writer's order: open, one detail per line in LIN order, then generate. Each line gets
// a newly initialized record so nothing carries over from the one before. An exception on the way
// skips Generar and is handled in GenerarFichero180.
void EscribirFichero180(RegistroMaestro180& m, const TPeticionFichero180& p, const TEscritor180& e) {
  e.AbrirFichero(m);
  for (const TFilaDatos& f : LeerFilasFichero(kLineas, kOrden, 0, Filtro(p.Ejercicio, p.TipoDeclaracion))) {
    RegistroDetalle180 d;
    e.InicializarDetalle(d);
    PrepararDetalle180(d, f);
    e.GrabarDetalle(m, d);
  }
  e.Generar(m);
}

// Stores the day of one output in the header, FECFIC for the agency file or FECLIS for paper,
// leaving the other untouched. A Fecha of 0 clears the stamp, which is how a failed run withdraws
// an earlier date.
void AnotarSalida180(int Ejercicio, int TipoDeclaracion, bool Fichero, int Fecha) {
  TValoresAsiento v;
  v.Entero(Fichero ? "FECFIC" : "FECLIS", Fecha);
  v.Grabar(kCabecera, {QString::number(Ejercicio), QString::number(TipoDeclaracion)});
}

// False means nothing usable came out. If the user gives up at the folder check the stored stamp
// stays as it was; if the errors end the run it is cleared. Company data is loaded first because
// the master is filled from it.
bool GenerarFichero180(const TPeticionFichero180& p, const TEscritor180& e, TInforme& Errores, TInforme& ErroresNIF) {
  CargarEmpresaActual();
  const int ano = p.Ejercicio;
  const bool fichero = p.Salida == 3;
  // The same years and outputs for which PrepararMaestro180 sets a path, so the folder is checked
  // before it is used.
  if ((fichero || ano >= 2012) && !ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea indicarla")))
    return false;
  RegistroMaestro180 m;
  try {
    // Owned inside the try block, so the progress window is gone before any error list or question
    // appears, also after an exception.
    std::unique_ptr<TVentanaProceso> proceso;
    if (!LoteGenerador(QStringLiteral("180"), ano).isEmpty() || ano >= 2012)
      proceso = std::make_unique<TVentanaProceso>(QStringLiteral("Generando modelo 180"), false);
    PrepararMaestro180(m, p, DatosEmpresaActual(), ParametrosActual(), e);
    EscribirFichero180(m, p, e);
  } catch (const ErrorPrograma& x) {
    // A file that could not be written is never taken as generated.
    m.Listado = false;
    // At least one refusal is recorded, which makes the test further down skip the question about
    // keeping the file. The error count restarts at 0, so the exception's text becomes error 1 and
    // replaces what the writer had listed.
    m.NumeroRechazos = qMax(1, m.NumeroRechazos);
    m.NumeroErrores = 0;
    m.Errores[++m.NumeroErrores] = x.Mensaje();
  }
  // Stays empty when the master has no file name, and the deletion below checks for that.
  const QString ruta = m.NombreFichero.isEmpty() ? QString()
                                                 : QDir(RutaPlataforma(m.RutaFichero)).filePath(m.NombreFichero);
  if (!m.Listado) {
    ListarErrores180(m, Errores, ErroresNIF);
    // With a refused value the writer wrote nothing: there is no file to keep.
    if (m.NumeroRechazos > 0 || !ConfirmarFicheroConErrores()) {
      // With no refusals this point is reached because the user declined the file with errors, so
      // from 2012 the one already written is removed.
      if (m.NumeroRechazos == 0 && ano >= 2012 && !ruta.isEmpty()) QFile::remove(ruta);
      AnotarSalida180(ano, p.TipoDeclaracion, fichero, 0);
      return false;
    }
  }
  // Reached by a clean run or by one whose errors the user accepted; both count as generated
  // today.
  AnotarSalida180(ano, p.TipoDeclaracion, fichero, FechaHoy());
  if (fichero) {
    // The answer decides just whether the web page opens; the result is true either way.
    if (Confirmar(QStringLiteral("Ficheros generados: ") + m.RutaFichero + m.NombreFichero,
                  QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true))
      AbrirDireccionEscritorio(ObtenerUrlAEAT(ano, 180, ruta, false));
    return true;
  }
  if (ano >= 2012) {
    MensajeAviso(QStringLiteral("Se va a acceder a la página Web de la Agencia Tributaria para generar"),
                 QStringLiteral("la predeclaración para su presentación en papel"));
    AbrirDireccionEscritorio(ObtenerUrlAEAT(ano, 180, ruta, true));
    return true;
  }
  // Paper output before 2012: P0.PDF is looked for as a sign that the local form system is
  // installed. Its absence brings a notice, while the result and the stamp stand.
  const QString carpeta = CarpetaLocalInformativa(false);
  const QString impreso = carpeta.isEmpty() ? QString() : QDir(carpeta).filePath(QStringLiteral("P0.PDF"));
  if (impreso.isEmpty() || !QFileInfo::exists(impreso))
    MensajeAviso(QStringLiteral("No se ha instalado el sistema JAVA de gestión del modelo 180"),
                 QStringLiteral("Consulta con su proveedor"));
  return true;
}

void PrepararCertificado180(RegistroCertificadoRetenciones180& r, const QVariantMap& f, int Ejercicio,
                            int FechaDeclaracion, const TEmpresaActual& emp) {
  InicializarCertificadoRetenciones180(r);
  r.Ano = Ejercicio;
  // Two dates are kept apart: the certificate carries today's, and Fecha180 the return's own issue
  // date.
  r.Fecha = FechaHoy();
  r.NIFPer = Texto(f, "NIF");
  r.NombrePer = Texto(f, "NOM");
  r.NIFPag = emp.NIF;
  r.NombrePag = emp.Nombre;
  r.ViaPag = emp.TipoVia;
  r.DomicilioPag = emp.NombreVia;
  r.NumeroPag = emp.NumeroVia;
  r.EscaleraPag = emp.EscaleraVia;
  r.PisoPag = emp.PisoVia;
  r.PuertaPag = emp.PuertaVia;
  r.TelefonoPag = emp.Telefono;
  r.PoblacionPag = emp.Poblacion;
  r.ProvinciaPag = emp.Provincia;
  r.PostalPag = emp.CodigoPostal;
  r.Poblacion = emp.Poblacion;
  r.Representante = emp.NombreRepresentante;
  r.Fecha180 = FechaDeclaracion;
  r.Administracion = emp.AdminHacienda;
  // Only modality 2 is in kind, as in the agency's file.
  if (Entero(f, "MOD") == 2) {
    // With MOD 2, BAS 1000 and RET 190 this gives EnEspecie 1000 and ACuenta 190; with MOD 1 the
    // same amounts go to Dinerario and Retenciones. The pair not used keeps its initial values.
    r.EnEspecie = Real(f, "BAS");
    r.ACuenta = Real(f, "RET");
  } else {
    r.Dinerario = Real(f, "BAS");
    r.Retenciones = Real(f, "RET");
  }
}

// A Linea other than 0 prints that line's certificate in the way Modo asks; 0 sends the whole
// return to the printer and ignores Modo. False is returned solely when the user cancels the full
// run.
bool ListarCertificados180(int Ejercicio, int TipoDeclaracion, int Modo, int Linea) {
  CargarEmpresaActual();
  const TEmpresaActual& emp = DatosEmpresaActual();
  // Remains 0 when the header does not exist.
  int fecha = 0;
  for (const TFilaDatos& c : LeerFilasFicheroCampos(kCabecera, QStringLiteral("ANO,TIPDEC"), QStringLiteral("FECEMI"), 0,
                                                     Filtro(Ejercicio, TipoDeclaracion)))
    fecha = c.value(QStringLiteral("FECEMI")).toInt();
  TCadenaFiltro filtro = Filtro(Ejercicio, TipoDeclaracion);
  if (Linea != 0) filtro << Igual(QStringLiteral("LIN"), Linea);
  const QList<TFilaDatos> filas = LeerFilasFicheroCampos(kLineas, kOrden, QStringLiteral("LIN,NIF,NOM,MOD,BAS,RET"), 0, filtro);
  if (Linea != 0) {
    static const TModosImpresion modos[] = {miPantalla, miImpresora, miPDF, miMail};
    for (const TFilaDatos& f : filas) {
      RegistroCertificadoRetenciones180 r;
      PrepararCertificado180(r, f, Ejercicio, fecha, emp);
      // Modo counts from 1, so 1 is modos[0], the screen, and 4 is modos[3], mail. Values outside
      // 1 to 4 fall back to PDF, which also keeps the index within the array.
      r.ModoImpresion = Modo >= 1 && Modo <= 4 ? modos[Modo - 1] : miPDF;
      r.PaginasGrabacion = QStringLiteral("1");
      ImprimirCertificadoRetenciones180(r);
    }
    return true;
  }
  TVentanaProceso proceso(QStringLiteral("Generando certificados de rentenciones"), true);
  int numero = 0;
  for (const TFilaDatos& f : filas) {
    const bool cancelado = ActualizarMensajeProceso(Texto(f, "NIF") + QStringLiteral(". ") + Texto(f, "NOM"));
    RegistroCertificadoRetenciones180 r;
    PrepararCertificado180(r, f, Ejercicio, fecha, emp);
    r.ModoImpresion = miImpresora;
    // Numbers the certificates of the run 1, 2, 3 and so on, where a single one is given 1.
    r.PaginasGrabacion = QString::number(++numero);
    ImprimirCertificadoRetenciones180(r);
    // Checked after printing, so the certificate in progress is finished: a cancel noticed at the
    // third line leaves three printed.
    if (cancelado) return false;
  }
  return true;
}
