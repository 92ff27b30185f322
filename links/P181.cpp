/*
 * Collects bounds for journal entries and copies the documents of the matching ones into a target
 * folder. PrimeraVez proposes the default period, and a change of period replaces both dates
 * through FechasPeriodo. Barra1Funcion then works in a fixed order: bounds, target path, creation
 * of the folder, comparison with the document store, the offer to empty the target, the export and
 * its messages. A check that fails returns before anything in the target is deleted or copied.
 */
#include "links/P181.h"

#include <QDir>
#include <QFileInfo>

#include "accounting/ExportacionDocumentos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/books/LibrosLedger.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Copies the first and last day of a period of file 20 into the two date fields. A blank or
// unknown period leaves both as they are, so typed dates survive it.
void FechasPeriodo(const QString& Periodo, TEntrada* Inicial, TEntrada* Final) {
  if (Periodo.trimmed().isEmpty()) return;
  const QList<TFilaDatos> f =
      LeerFilasFicheroCampos(20, QString(), QStringLiteral("COD,INI,FIN"), 0, Igual(QStringLiteral("COD"), Periodo.trimmed()));
  if (f.isEmpty()) return;
  Inicial->setValor(f.first().value(QStringLiteral("INI")).toInt());
  Final->setValor(f.first().value(QStringLiteral("FIN")).toInt());
}

// Gives one spelling for a folder so that two paths can be compared. The canonical form resolves
// links and dots but is empty for a path that does not exist, which would make two missing folders
// look equal; those use the absolute path instead.
QString Canonica(const QString& Carpeta) {
  const QFileInfo i(Carpeta);
  return i.exists() ? i.canonicalFilePath() : i.absoluteFilePath();
}

}  // namespace

TF181::TF181(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F181"));
  setWindowTitle(QStringLiteral("Exportacion Documentos gestion documental"));
  setTag(181);
  resize(600, 300);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoPeriodoSeleccionLibro(this, QStringLiteral("Periodo contable"), 10, 55, 110);
  Inicial = CampoFechaLibro(this, this, "Inicial", QStringLiteral("Fecha inicial"), 10, 85, 110);
  Final = CampoFechaLibro(this, this, "Final", QStringLiteral("Fecha final"), 300, 85, 90);
  Serie =
      CampoSerieLibro(this, this, {.Left = 10, .Top = 115, .TituloEsp = 110, .WidthEntrada = 60, .WidthSalida = 250});
  DocInicial = new TEntrada(this, this,
                            {.Name = QStringLiteral("DocInicial"), .Left = 10, .Top = 145, .Barra = 1, .Tipo = Entero,
                             .LongitudEdit = 9, .Titulo = QStringLiteral("Doc. Inicial"), .TituloEsp = 110,
                             .EdicionWidth = 80});
  DocFinal = new TEntrada(this, this,
                          {.Name = QStringLiteral("DocFinal"), .Left = 300, .Top = 145, .Barra = 1, .Tipo = Entero,
                           .LongitudEdit = 9, .Titulo = QStringLiteral("Doc. Final"), .TituloEsp = 90,
                           .EdicionWidth = 80});
  Subcuenta = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Subcuenta"), .Left = 10, .Top = 175, .Barra = 1,
                                    .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"),
                                    .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(92),NOM"),
                                    .CampoSubcuenta = true, .Caracteres = QStringLiteral("0123456789"),
                                    .LongitudEdit = 12, .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 110,
                                    .WidthEntrada = 100, .WidthSalida = 300});
  Ruta = new TRuta(this, this,
                   {.Name = QStringLiteral("Ruta"), .Left = 10, .Top = 205, .Barra = 1,
                    .Titulo = QStringLiteral("Ruta de destino"), .TituloEsp = 110, .LongitudEdit = 300,
                    .WidthEntrada = 400});
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({QStringLiteral("Proceso*Comenzar exportación")}),
                   .CampoFoco = Periodo,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Subcuenta->OnAntesdeLeer = [this](QObject*) { SubcuentaAntesdeLeer(); };
  for (TEntradaConsulta* c : {Periodo, Serie, Subcuenta}) c->RefrescarFicherosTemporales();
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF181::PrimeraVez() {
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  // Called directly, so the first dates do not depend on the exit handler of the period field.
  FechasPeriodo(Periodo->Text(), Inicial, Final);
  Serie->Foco();
  PrimerPaso = true;
}

void TF181::PeriodoSalidaconCambio() { FechasPeriodo(Periodo->Text(), Inicial, Final); }

void TF181::SubcuentaAntesdeLeer() { ExpandirSubcuentaLibro(Subcuenta); }

void TF181::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  TSeleccionDocumentos s;
  s.Periodo = Periodo->Text().trimmed();
  s.Serie = Serie->Text().trimmed();
  s.Inicial = Inicial->Valor().toInt();
  s.Final = Final->Valor().toInt();
  s.DocInicial = DocInicial->Valor().toInt();
  s.DocFinal = DocFinal->Valor().toInt();
  s.Subcuenta = Subcuenta->Text().trimmed();
  // A selection without bounds is questioned rather than refused, as it may take in a great many
  // entries.
  if (s.SinAcotaciones() && !Confirmar(QStringLiteral("No se han indicado acotaciones, se exportaran demasiados ficheros"),
                                       QStringLiteral("¿Desea continuar?"), false))
    return;
  const QString ruta = Ruta->Valor().toString().trimmed();
  if (ruta.isEmpty()) {
    MensajeAviso(QStringLiteral("Se debe de especificar una ruta"));
    Ruta->Foco();
    return;
  }
  const QString destino = RutaPlataforma(ruta);
  // mkdir creates just the last folder of the path: for /a/b it fails if /a is missing. Its result
  // is not used because the test that follows decides, and that one also catches a plain file with
  // this name.
  if (!QFileInfo(destino).isDir()) QDir().mkdir(destino);
  if (!QFileInfo(destino).isDir()) {
    MensajeAviso(QStringLiteral("No se ha podido crear el directorio de destino"), QStringLiteral("o este es inaccesible"));
    return;
  }
  // An empty store path skips the comparison below. The comparison comes after the target was
  // created, so the target exists and its links are resolved.
  const QString almacen = RutaPlataforma(ParametrosActual().RutaGestionDocumental);
  // The store itself is never emptied nor written over.
  if (!almacen.isEmpty() && Canonica(almacen) == Canonica(destino)) {
    MensajeAviso(QStringLiteral("La ruta de destino no puede ser la carpeta de la gestión documental"));
    return;
  }
  // Has to stay behind the comparison with the store, since it deletes files. Answering no keeps
  // what the folder holds and the export goes on.
  if (Confirmar(QStringLiteral("¿Desea borrar todos los documentos de la carpeta de destino?"), QString(), false))
    VaciarCarpetaDocumentos(destino);
  TResultadoExportacion r;
  try {
    // The window object lives as long as the try block, so it is destroyed before the messages
    // about the result, and before the catch when the export throws.
    const TVentanaProceso ventana(QStringLiteral("Exportando documentos..."), false);
    // The callback names the entry in hand: period 24, series A and number 15 show as "Asiento: 24
    // - A.15".
    r = ExportarDocumentos(almacen, destino, a->BDatos, AsientosExportacion(s), [](const TAsientoDocumentos& x) {
      ActualizarMensajeProceso(QStringLiteral("Asiento: ") + x.Periodo + QStringLiteral(" - ") + x.Serie +
                               QLatin1Char('.') + QString::number(x.Numero));
    });
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  // Copied and failed documents are reported separately, so a partly failed export gives both
  // messages. That nothing was found is told only when both are zero.
  if (r.Copiados > 0) {
    MensajeAviso(QStringLiteral("Se han exportado ") + QString::number(r.Copiados) + QStringLiteral(" documentos"),
                 QStringLiteral("a la ruta especificada"));
  } else if (r.Fallidos.isEmpty()) {
    MensajeAviso(QStringLiteral("No se a encontrado ningun fichero para exportar"));
  }
  // A copy that failed is never counted as exported: it is named.
  if (!r.Fallidos.isEmpty())
    MensajeAviso(QStringLiteral("No se han podido copiar los siguientes documentos"), r.Fallidos.join(QLatin1Char('\n')));
  // The folder is opened after the messages, and only if at least one document was copied into it.
  if (r.Copiados > 0) AbrirDocumentoEscritorio(destino);
}
