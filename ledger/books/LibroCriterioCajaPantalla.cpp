/*
 * Runs the cash-criterion VAT book for screen 22, from the typed selection to a workbook or a
 * report. Ejecutar sets the order: options are gathered, the working files are generated, invoices
 * are renumbered if asked, and then the result goes out. Salida does the report part by querying
 * the rows that the generation left in those files. The queries belong to a struct shared with the
 * returned function, so they outlive the call and a report still on view can go on reading them.
 * The last two functions find the template on disk and write its date and time label.
 */
#include "ledger/books/LibroCriterioCajaPantalla.h"

#include <QFileInfo>
#include <memory>

#include "accounting/LibroCriterioCaja.h"
#include "accounting/LibroIVAExcel.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/ProcesosInicio.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/InformesFastReport.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "ledger/books/P22.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "platform/xlsx/AutomatizacionExcel.h"

namespace {

const QString kCampos458 = QStringLiteral(
    "TXT1,TXT2,TXT3,TXT4,TXT5,TXT6,TXT7,TXT8,TXT9,TXT10,TXT11,TXT12,TXT13,TXT14,TXT15,TXT16,TXT17,TXT18,TXT19");
const QString kCampos459 = QStringLiteral(
    "TIP11,TIT11,IMP11,IMP12,IMP13,IMP14,IMP15,IMP16,IMP17,TIP21,TIT21,IMP21,IMP22,IMP23,IMP24,IMP25,IMP26,IMP27,"
    "PINLIN");

bool Marcado(const TEntrada* Casilla) { return CasillaMarcada(Casilla); }

// The queries handed to the report, kept open after the output.
struct TDatasetsCriterioCaja {
  // Both are null until the first report goes out. A workbook run returns before Salida, so it
  // neither opens nor replaces them.
  std::unique_ptr<TConsultaAbierta> Lineas, Resumenes;
  // The names are registered as null before the queries are destroyed, so that the report driver
  // is not left holding a pointer to a freed dataset. It runs before a new pair is opened and
  // again from the destructor, so it has to work with nothing open.
  void Liberar() {
    RegistrarDatasetFastReport(QStringLiteral("DSDataset1"), nullptr);
    RegistrarDatasetFastReport(QStringLiteral("DSDataset2"), nullptr);
    Lineas.reset();
    Resumenes.reset();
  }
  ~TDatasetsCriterioCaja() { Liberar(); }
};

void Etiqueta(const char* Nombre, const QString& Texto) {
  ProcesarInformeFastReport(1, QLatin1String(Nombre), Texto);
}

// A template that is missing or does not load ends the call before Liberar, so the queries of the
// previous output stay open and registered.
void Salida(TF22& p, TDatasetsCriterioCaja& d, int Funcion) {
  TAplicacion& a = *ObtenerAplicacion();
  const QString plantilla = p.HayRecargo() ? QStringLiteral("LibroIVA_ConRec") : QStringLiteral("LibroIVA_SinRec");
  const QString fichero = DefinicionFastReport(a, 1, plantilla);
  if (fichero.isEmpty() || !CargarFicheroFastReport(fichero)) {
    MensajeAviso(QStringLiteral("No se puede cargar el fichero de impresión"),
                 QStringLiteral("Póngase en contacto con su proveedor"));
    return;
  }
  ProcesarInformeFastReport(0, plantilla, QString());
  ProcesarInformeFastReport(7, QStringLiteral("Eti"), QString());
  Etiqueta("EtiNombreEmpresa", a.Empresa);
  Etiqueta("EtiDireccionEmpresa", a.Direccion);
  Etiqueta("EtiPosPobEmpresa", a.Poblacion);
  Etiqueta("EtiProEmpresa", a.Provincia);
  Etiqueta("EtiCifEmpresa", a.Cif);
  Etiqueta("EtiFechaHora",
           EtiquetaFechaHora(a.FechaListado, a.HoraListado, p.FechaListado->Valor().toInt(), MinutosAhora()));
  if (a.LogotipoListado) {
    // The workstation's logo, found through the path builder; a missing
    // one leaves the picture collapsed.
    const QString logo = RutaPlataforma(a.DiscoLocal + a.RutaRaizLocal + QStringLiteral("\\LOGO.JPG"));
    ProcesarInformeFastReport(2, QStringLiteral("LOGO"), QFileInfo(logo).isFile() ? logo : QStringLiteral("JPG"));
  }
  // The same template serves with and without numbers, so the heading of that column is blanked
  // when they are not printed.
  if (!Marcado(p.ImprimirNumero)) Etiqueta("TituloColumnaNumero", QString());
  Etiqueta("EtiLinea1", p.InformeLinea1);
  Etiqueta("EtiLinea2", p.InformeLinea2);
  Etiqueta("EtiLinea3", p.InformeLinea3);
  Etiqueta("EtiLinea4", p.InformeLinea4);
  Etiqueta("EtiTitulo", p.TituloListado->Text());
  Etiqueta("EtiTitulo2", p.TituloListado->Text());
  // The next run's queries replace the last ones.
  d.Liberar();
  // Both queries sort by TRI first, so detail and summary rows run through its values in the same
  // order.
  d.Lineas = std::make_unique<TConsultaAbierta>(AbrirConsulta(458, QStringLiteral("TRI,CLAVE,LIN"), kCampos458, 0));
  d.Resumenes = std::make_unique<TConsultaAbierta>(AbrirConsulta(459, QStringLiteral("TRI,LIN"), kCampos459, 0));
  // Registered once both queries are open and before the output call below, which reaches its rows
  // through these names. They must be the same names that Liberar clears.
  RegistrarDatasetFastReport(QStringLiteral("DSDataset1"), d.Lineas->get());
  RegistrarDatasetFastReport(QStringLiteral("DSDataset2"), d.Resumenes->get());
  ProcesarInformeFastReport(24, QStringLiteral("DSDataset1"), QString());
  ProcesarInformeFastReport(24, QStringLiteral("DSDataset2"), QString());
  // The bar's function numbers are not the driver's: 1 becomes call 5, 2 becomes 3 and 3 becomes
  // 4. Function 4 does not arrive here, because Ejecutar returns after the workbook.
  switch (Funcion) {
    case 1: ProcesarInformeFastReport(5, QString(), QString()); break;
    case 2: ProcesarInformeFastReport(3, QString(), QString()); break;
    case 3: ProcesarInformeFastReport(4, QString(), QString()); break;
    case 5: {
      TDatosCorreoInforme correo;
      correo.Informe = plantilla;
      // The PDF takes the title as a plain file name.
      correo.Documento = p.TituloListado->Text();
      correo.Asunto = p.TituloListado->Text();
      correo.Direccion = ParametrosActual().EMail;
      correo.Dialogo = true;
      EnviarInformeFastReportCorreo(correo);
      break;
    }
    default: break;
  }
}

void Ejecutar(TF22& p, TDatasetsCriterioCaja& d, int Funcion) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const TSeleccionLibroIVA s = p.Seleccion();
  TOpcionesCriterioCaja o;
  o.TipoFacturas = s.TipoFacturas;
  o.Ordenacion = s.Ordenacion;
  o.ImprimirNumero = Marcado(p.ImprimirNumero);
  o.SoloResumen = Marcado(p.SoloResumen);
  o.NoResumen = Marcado(p.NoResumen);
  o.TotalesPorTrimestre = Marcado(p.TotalesPorTrimestre);
  o.SiExcel = p.SiExcel;
  auto progreso = [](const QString& Texto) { return ActualizarMensajeProceso(Texto); };
  {
    // The inner block ends the life of this progress window as soon as the generation is over, so
    // the renumbering's own window and the output come after it has gone.
    const TVentanaProceso ventana(QStringLiteral("Procesando Libro de I.V.A."), true);
    GenerarLibroCriterioCaja(*a, o, p.CondicionAsientos, p.CondicionCobPag, progreso, p.Cortado);
  }
  if (Marcado(p.Renumerar)) {
    const TVentanaProceso ventana(QStringLiteral("Renumerando Facturas"), true);
    RenumerarCriterioCaja(*a, s.TipoFacturas, progreso);
  }
  // A run cut short ends here with neither workbook nor report.
  if (p.Cortado) return;
  if (Funcion == 4) {
    TExcel excel;
    GenerarExcelLibroIVA(excel, p.TituloListado->Text(), o.TotalesPorTrimestre, p.HayRecargo(), p.Cortado);
    return;
  }
  Salida(p, d, Funcion);
}

}  // namespace

std::function<void(TF22& Pantalla, int Funcion)> LibroCriterioCajaPantalla() {
  // std::function needs a callable that can be copied, which a captured unique_ptr would not
  // allow. With a shared_ptr each copy of the returned function works on the same queries, and the
  // last copy destroyed releases them.
  auto datasets = std::make_shared<TDatasetsCriterioCaja>();
  return [datasets](TF22& Pantalla, int Funcion) {
    try {
      Ejecutar(Pantalla, *datasets, Funcion);
    } catch (const ErrorPrograma& e) {
      // Only program errors become a warning; an exception of another type goes on to the caller.
      // The progress windows are already closed here, as leaving their blocks destroyed them.
      MensajeAviso(e.Mensaje());
    }
  };
}

QString DefinicionFastReport(const TAplicacion& a, int Modelo, const QString& NombreReport) {
  // completeBaseName drops the folder and the last extension alone, so a file name of Libro.A.xyz
  // gives Libro.A and the search below is for Libro.A.JSON. An empty result from this function is
  // what makes Salida show its warning.
  const QString base = QFileInfo(NombreFicheroFastReport(a.Aplicacion, Modelo, NombreReport)).completeBaseName();
  // A name that would leave the folder is no definition.
  if (base.isEmpty() || base.contains(QLatin1Char('/')) || base.contains(QLatin1Char('\\')) ||
      base.contains(QStringLiteral("..")))
    return QString();
  const QString carpeta = RutaPlataforma(a.DiscoPrograma + a.RutaRaiz + QStringLiteral("\\") + a.Aplicacion +
                                         QStringLiteral("\\REPORTS"));
  return BuscarSinMayusculas(carpeta, base + QStringLiteral(".JSON"));
}

// Minutos counts from midnight: 545 gives 545 / 60 = 9 and 545 % 60 = 5, written 09:05. With both
// flags on and no date the time stands alone, without the three separating blanks.
QString EtiquetaFechaHora(bool ConFecha, bool ConHora, int FechaListado, int Minutos) {
  const QString hora = QStringLiteral("%1:%2").arg(Minutos / 60, 2, 10, QLatin1Char('0')).arg(Minutos % 60, 2, 10,
                                                                                               QLatin1Char('0'));
  if (ConFecha && ConHora) return FechaListado == 0 ? hora : FechaATexto(FechaListado) + QStringLiteral("   ") + hora;
  if (ConFecha) return FechaListado == 0 ? QString() : FechaATexto(FechaListado);
  if (ConHora) return hora;
  return QString();
}
