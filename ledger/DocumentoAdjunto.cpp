/*
 * Handles the files attached to ledger records, in two ways. For a single document, a scanned or
 * chosen file becomes a working copy in the temporary folder, is shown in a viewer, and flags in a
 * TFIcheroGD record whether saving must store it or delete the stored one. For several documents,
 * rows of an in-memory list carry marks for "new" and "to be deleted", which saving turns into
 * file steps. Both hand their changes in the document store to TrasGrabacionFichero with the
 * record's file number, so loading, removing or marking leaves that store untouched until Grabar
 * or Borrar is called.
 */
#include "ledger/DocumentoAdjunto.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosDigitalizacion.h"
#include "app/VisorPDF.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "controls/VisorDocumento.h"
#include "data/TransaccionAsiento.h"
#include "ledger/BotonesLedger.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConjuntoDatos.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"

QString TemporalesDocumento() {
  TAplicacion* a = ObtenerAplicacion();
  return a ? RutaPlataforma(a->RutaTemporales) : QString();
}

// True for a bare file name, so that joining it to a folder names an entry directly in that
// folder. "a.pdf" and "a..b.pdf" pass; "", "..", "x/a.pdf" and "x\a.pdf" do not. Both separators
// are refused on every platform.
bool NombrePlanoDocumento(const QString& Nombre) {
  return !Nombre.isEmpty() && Nombre != QLatin1String(".") && Nombre != QLatin1String("..") &&
         !Nombre.contains(QLatin1Char('/')) && !Nombre.contains(QLatin1Char('\\'));
}

// Wraps the plain copy step: the copy runs first and, if it succeeds, the execute bits are taken
// off the new file. The step fails when either part fails, so Aviso covers both.
TPasoFichero PasoCopiarAdjunto(const QString& Origen, const QString& Destino, QString Aviso) {
  TPasoFichero copia = PasoCopiarFichero(Origen, Destino, std::move(Aviso));
  copia.Hacer = [Destino, copiar = std::move(copia.Hacer)] {
    if (!copiar()) return false;
    const QFileDevice::Permissions ejecucion =
        QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // The other permissions stay as the copy left them: 0755 becomes 0644.
    return QFile::setPermissions(Destino, QFile::permissions(Destino) & ~ejecucion);
  };
  return copia;
}

// The numbers are the function numbers the bar sends back: 1 to 3 change the document, while 4, 6,
// 7 and 9 act on the one shown and are dispatched by FuncionVisorDocumento. A number changed here
// must change there and in the two methods that switch those icons.
QStringList BotonesPanelDocumento(const QString& Nuevo) {
  return BotonesFuncionesLedger({{1, QStringLiteral("Escaner*Escanear")},
                                 {2, QStringLiteral("Abrir*Cargar Fichero")},
                                 {3, QStringLiteral("Nuevo*") + Nuevo},
                                 {4, QStringLiteral("Impresora*Imprimir Documento")},
                                 {6, QStringLiteral("ZoomMenos*- Zoom")},
                                 {7, QStringLiteral("ZoomMas*+ Zoom")},
                                 {9, QStringLiteral("Adobe*Abrir Documento con programa externo")}});
}

// Only the functions that need a document are switched off; scanning, loading and the third button
// stay available so that a new one can be brought in. Visor may be null, Barra may not.
void VaciarVisorDocumento(TVisorDocumento* Visor, TBarra* Barra) {
  if (Visor) Visor->Vaciar();
  for (int f : {4, 6, 7, 9}) Barra->DesactivarIcono(f);
}

// To be called once the viewer has a document, as the hint of button 9 comes from the type it
// reports.
void ActivarVisorDocumento(TVisorDocumento* Visor, TBarra* Barra) {
  QString hint;
  switch (Visor->Tipo()) {
    case TVisorDocumento::Pdf: hint = QStringLiteral("Ver documento"); break;
    case TVisorDocumento::Imagen: hint = QStringLiteral("Ver imagen"); break;
    case TVisorDocumento::Word: hint = QStringLiteral("Abrir Documento Word"); break;
    case TVisorDocumento::Excel: hint = QStringLiteral("Abrir Documento Excel"); break;
    case TVisorDocumento::Ninguno: break;
  }
  for (int f : {4, 6, 7, 9}) Barra->ActivarIcono(f);
  if (QToolButton* b = Barra->Icono(9)) b->setToolTip(hint);
}

// Gives a file of the temporary folder the name Nuevo, replacing any file that has it. False when
// either name is not a plain one, when no such file is found or when the rename fails.
bool RenombrarTemporalDocumento(const QString& Actual, const QString& Nuevo) {
  if (!NombrePlanoDocumento(Actual) || !NombrePlanoDocumento(Nuevo)) return false;
  const QDir temporales(TemporalesDocumento());
  QString actual = Actual;
  if (!QFileInfo::exists(temporales.filePath(actual))) {
    // A file of the temporary folder is found whatever the case of its name.
    actual.clear();
    // The exact name was missing, so names are compared without case; if several match, the last
    // in name order is taken.
    for (const QString& n : temporales.entryList(QDir::Files, QDir::Name))
      if (n.compare(Actual, Qt::CaseInsensitive) == 0) actual = n;
    if (actual.isEmpty()) return false;
  }
  if (actual == Nuevo) return true;
  // QFile::rename does not overwrite, so a file already under the new name has to go first.
  if (QFileInfo::exists(temporales.filePath(Nuevo))) QFile::remove(temporales.filePath(Nuevo));
  return QFile::rename(temporales.filePath(actual), temporales.filePath(Nuevo));
}

namespace {

// A new working copy about to be made: where it will be stored (Destino,
// Extension, Carpeta), the old copy removed, and its name Temporal +
// Extension (none while Temporal is empty).
void PrepararDocumento(TFIcheroGD& F, const QString& Destino, const QString& Extension, const QString& Carpeta,
                       const QString& Temporal) {
  // The store's folder is read from the parameters each time, so a change made in the settings
  // dialog applies to the next document.
  F.RutaGD = ParametrosActual().RutaGestionDocumental;
  F.FicheroDestino = Destino;
  F.ExtensionDestino = Extension;
  F.CarpetaDestino = Carpeta;
  // The name is checked before anything is deleted: an empty one would otherwise point at the
  // temporary folder itself.
  if (NombrePlanoDocumento(F.FicDocumentoTemporal))
    QFile::remove(QDir(TemporalesDocumento()).filePath(F.FicDocumentoTemporal));
  // With Temporal "T1" and Extension ".PDF" the copy is "T1.PDF". An empty Temporal leaves no
  // name, which makes the move or copy that follows report failure.
  F.FicDocumentoTemporal = Temporal.isEmpty() ? QString() : Temporal + Extension;
}

// The scan just made becomes the working copy; false when it cannot.
bool MoverEscaneadoDocumento(const TFIcheroGD& F) {
  return !F.FicDocumentoTemporal.isEmpty() &&
         RenombrarTemporalDocumento(DatosPrincipal().FicheroTempDigitalizacion, F.FicDocumentoTemporal);
}

// The file chosen copied in as the working copy; false when it cannot.
bool CopiarElegidoDocumento(const TFIcheroGD& F, const QFileInfo& Elegido) {
  // CopiarFichero answers 0 on success, hence the comparison.
  return !F.FicDocumentoTemporal.isEmpty() &&
         CopiarFichero(Elegido.absolutePath(), Elegido.fileName(), TemporalesDocumento(), true,
                       F.FicDocumentoTemporal) == 0;
}

}  // namespace

QString FiltrosDocumento() {
  return QStringLiteral(
      "Todos(*.*) (*.bmp *.jpg *.jpeg *.pdf *.doc *.docx *.xls *.xlsx *.BMP *.JPG *.JPEG *.PDF *.DOC *.DOCX *.XLS "
      "*.XLSX);;Archivos de imagen (*.bmp *.jpg *.jpeg *.BMP *.JPG *.JPEG);;Archivos PDF (*.pdf *.PDF);;Archivos WORD "
      "(*.doc *.docx *.DOC *.DOCX);;Archivos EXCEL (*.xls *.xlsx *.XLS *.XLSX)");
}

// Splits the screen into the record at the left and the document at the right. The stretch factors
// 0 and 1 give the document the spare width when the window grows. Documento gets no layout here;
// MontarPanelDocumento adds one.
TPanelesDocumento MontarPanelesDocumento(QWidget* Pantalla, const QString& Nombre) {
  TPanelesDocumento p;
  p.Raiz = new QHBoxLayout(Pantalla);
  p.Raiz->setContentsMargins(0, 0, 0, 0);
  p.Registro = new QWidget(Pantalla);
  p.Registro->setObjectName(Nombre);
  p.Documento = new QWidget(Pantalla);
  p.Documento->setObjectName(QStringLiteral("PanelFactura"));
  p.Raiz->addWidget(p.Registro, 0);
  p.Raiz->addWidget(p.Documento, 1);
  p.Columna = new QVBoxLayout(p.Registro);
  p.Columna->setContentsMargins(2, 2, 2, 2);
  return p;
}

TVisorDocumento* MontarPanelDocumento(QWidget* Panel, TBarra* Barra, const QString& Nuevo) {
  // The bar is built with its buttons here, before it is placed in the panel's column.
  Barra->Aplicar({.Botones = BotonesPanelDocumento(Nuevo), .Construir = true, .NoInicializar = true});
  auto* columna = qobject_cast<QBoxLayout*>(Panel->layout());
  if (!columna) {
    // A widget holds one layout at a time, so one that is not a box layout is deleted before the
    // column is made. With no layout at all this deletes null, which does nothing.
    delete Panel->layout();
    columna = new QVBoxLayout(Panel);
    columna->setContentsMargins(2, 2, 2, 2);
  }
  // A bar the caller has already placed in the column is not added again; the viewer goes below
  // with all the spare height.
  if (columna->indexOf(Barra) < 0) columna->addWidget(Barra);
  auto* visor = new TVisorDocumento(Panel);
  columna->addWidget(visor, 1);
  return visor;
}

// Picks the window's size from the screen's, height before width in the result. The tests run in
// order, so height decides first: 1366 x 768 gives 580 by 1240 although it is wide, 1920 x 1080
// gives 700 by 1330, and 1280 x 1024 gives 600 by 1250. Below 1280 x 720 the result is empty.
TTamanoVentana06 TamanoVentanaDigitalizacion(int AnchuraPantalla, int AlturaPantalla) {
  if (AnchuraPantalla < 1280 || AlturaPantalla < 720) return {};
  if (AlturaPantalla < 800) return {580, 1240};
  if (AlturaPantalla < 1024) return {600, 1250};
  if (AnchuraPantalla >= 1360) return {700, 1330};
  return {600, 1250};
}

bool DimensionarVentanaDocumento(QWidget* Ventana) {
  TAplicacion* a = ObtenerAplicacion();
  // Without an application the width counts as 0, so the method returns in the next test and a is
  // not used when null.
  const int anchura = a ? a->AnchuraPantalla : 0;
  if (anchura < 1280) {
    MensajeAviso(QStringLiteral("No se puede mostrar el documento"), QStringLiteral("resolución mínima de anchura 1280"));
    return false;
  }
  const TTamanoVentana06 t = TamanoVentanaDigitalizacion(anchura, a->AlturaPantalla);
  // An empty size, as on a screen 1280 wide but under 720 high, leaves the window as it is, and
  // the document is still allowed.
  if (t.Alto > 0) Ventana->resize(t.Ancho, t.Alto);
  return true;
}

// Shows the working copy named in F and sets the bar to match. With no usable name, or a file the
// viewer refuses, both viewer and bar are left empty, so the buttons never offer a document that
// is not there.
bool MostrarDocumentoAdjunto(TVisorDocumento* Visor, TBarra* Barra, const TFIcheroGD& F) {
  if (!NombrePlanoDocumento(F.FicDocumentoTemporal) ||
      !Visor->Mostrar(QDir(TemporalesDocumento()).filePath(F.FicDocumentoTemporal))) {
    VaciarVisorDocumento(Visor, Barra);
    return false;
  }
  ActivarVisorDocumento(Visor, Barra);
  return true;
}

namespace {
// The copy made (or not) shown and marked to be stored, or its failure told.
bool CargadoAdjunto(TVisorDocumento* Visor, TBarra* Barra, TFIcheroGD& F, bool Hecho, const QString& Fallo) {
  if (!Hecho) {
    MensajeAviso(Fallo);
    VaciarVisorDocumento(Visor, Barra);
    return false;
  }
  MostrarDocumentoAdjunto(Visor, Barra, F);
  // The two flags go together: changed and not deleted means "store the working copy" when the
  // record is saved. Clearing BorradoGrafico also undoes an earlier removal not yet saved.
  F.CambiadoGrafico = true;
  F.BorradoGrafico = false;
  return true;
}
}  // namespace

bool CargarEscaneadoAdjunto(TVisorDocumento* Visor, TBarra* Barra, TFIcheroGD& F, const QString& Destino,
                            const QString& Carpeta, const QString& Temporal) {
  // The viewer is emptied first because PrepararDocumento deletes the working copy it may be
  // showing. A scan is always given the extension ".PDF".
  VaciarVisorDocumento(Visor, Barra);
  PrepararDocumento(F, Destino, QStringLiteral(".PDF"), Carpeta, Temporal);
  return CargadoAdjunto(Visor, Barra, F, MoverEscaneadoDocumento(F),
                        QStringLiteral("Se ha producido un error en la carga del PDF de la factura"));
}

bool CargarFicheroAdjunto(TVisorDocumento* Visor, TBarra* Barra, TFIcheroGD& F, const QString& Ruta,
                          const QString& Destino, const QString& Carpeta, const QString& Temporal) {
  VaciarVisorDocumento(Visor, Barra);
  const QFileInfo elegido(Ruta);
  // Only the last extension counts, in upper case: "factura.v2.pdf" gives ".PDF". The chosen file
  // itself is copied, not moved.
  PrepararDocumento(F, Destino, QLatin1Char('.') + elegido.suffix().toUpper(), Carpeta, Temporal);
  return CargadoAdjunto(Visor, Barra, F, CopiarElegidoDocumento(F, elegido),
                        QStringLiteral("Error al cargar el fichero de Factura"));
}

// Nothing is deleted yet: the flags make the next save remove the stored document. CambiadoGrafico
// is needed too, since TDocumentoAdjunto::Grabar returns at once without it.
void QuitarDocumentoAdjunto(TVisorDocumento* Visor, TBarra* Barra, TFIcheroGD& F) {
  VaciarVisorDocumento(Visor, Barra);
  F.CambiadoGrafico = true;
  F.BorradoGrafico = true;
}

// Runs the scan dialog, opening the settings first when the scanner number is 0 and giving up if
// it is still 0 afterwards. True means both that the scan was made and that the screen still
// exists, so the caller may go on using its members.
bool EscanearDocumentoAdjunto(QObject* Pantalla, int Origen, int Tipo) {
  QPointer<QObject> abierta(Pantalla);
  if (ParametrosActual().NumeroEscaner == 0) {
    AbrirParametrosDigitalizacion(Origen, true);
    if (!abierta || ParametrosActual().NumeroEscaner == 0) return false;
  }
  // The order matters: the pointer is looked at after the dialog has closed, when the screen may
  // have gone.
  return AbrirDialogoEscaneo(Tipo) && abierta;
}

void ImprimirVisorDocumento(TVisorDocumento* Visor) {
  if (Visor->Tipo() == TVisorDocumento::Word || Visor->Tipo() == TVisorDocumento::Excel)
    MensajeAviso(QStringLiteral("No se puede imprimir este documento desde el programa"),
                 QStringLiteral("Ábralo con el programa externo para imprimirlo"));
  else
    Visor->Imprimir();
}

void AbrirVisorDocumento(TVisorDocumento* Visor, const QString& Titulo, TFIcheroGD& F) {
  const QString ruta = Visor->Fichero();
  if (ruta.isEmpty()) return;
  if (Visor->Tipo() == TVisorDocumento::Pdf) {
    TDatosVisorPDF d;
    InicializarDatosVisorPDF(d);
    d.FicheroPDF = ruta;
    d.Mail = true;
    d.Acrobat = true;
    d.TitVentana = Titulo;
    d.Asunto = d.TitVentana;
    d.DirMail = ParametrosActual().EMail;
    MostrarVisorPDF(d);
    return;
  }
  // An external editor can change the working copy unnoticed by the program, so Word and Excel
  // documents are marked changed before opening and the next save stores them again.
  if (Visor->Tipo() == TVisorDocumento::Word || Visor->Tipo() == TVisorDocumento::Excel) F.CambiadoGrafico = true;
  AbrirDocumentoEscritorio(ruta);
}

// Runs the functions that act on the document shown and tells whether Funcion was one of them.
// Titulo is a function because the title is only worked out for number 9.
bool FuncionVisorDocumento(TVisorDocumento* Visor, int Funcion, const std::function<QString()>& Titulo, TFIcheroGD& F) {
  switch (Funcion) {
    case 4:
      ImprimirVisorDocumento(Visor);
      return true;
    case 6:
      Visor->Alejar();
      return true;
    case 7:
      Visor->Acercar();
      return true;
    case 9:
      AbrirVisorDocumento(Visor, Titulo(), F);
      return true;
    default:
      return false;
  }
}

void GrabarDocumentoAdjunto(int Fichero, const TFIcheroGD& F, const QString& Destino, const QString& GesDoc,
                            const QString& Carpeta) {
  // The steps below keep their own copy, so clearing or reusing F afterwards does not alter what
  // they store. Names are set now because the record's final ones may differ from those known when
  // the document was loaded.
  TFIcheroGD g = F;
  g.RutaGD = ParametrosActual().RutaGestionDocumental;
  g.FicheroDestino = Destino;
  g.CarpetaDestino = Carpeta;
  g.FicheroDestinoGesDoc = GesDoc;
  g.ExtensionDestinoGesDoc = g.ExtensionDestino;
  // A removal wins over storing. GrabarFicheroGD is called with 0 to delete and with 1 to store.
  if (g.BorradoGrafico) {
    TrasGrabacionFichero(Fichero, {[g] { return GrabarFicheroGD(g, 0); }, QStringLiteral("Error al borrar el Documento")});
    return;
  }
  // An empty destination counts as a failed step, so the user is told instead of a nameless file
  // being written.
  TrasGrabacionFichero(Fichero, {[g] { return !g.FicheroDestino.isEmpty() && GrabarFicheroGD(g, 1); },
                                 QStringLiteral("Error al guardar el Documento")});
}

void BorrarDocumentoAdjunto(int Fichero, const TFIcheroGD& F) {
  TFIcheroGD g = F;
  g.RutaGD = ParametrosActual().RutaGestionDocumental;
  TrasGrabacionFichero(Fichero, {[g] { return GrabarFicheroGD(g, 0); }, QStringLiteral("Error al borrar el Documento")});
}


// ---- The document of a screen's record ----

void TDocumentoAdjunto::Montar(QWidget* Pantalla_, QWidget* Panel, TBarra* Barra_, const QString& Nuevo, int Origen_,
                               int TipoEscaneo_, std::function<TNombresAdjunto()> Nombres_) {
  Pantalla = Pantalla_;
  Barra = Barra_;
  Origen = Origen_;
  TipoEscaneo = TipoEscaneo_;
  Nombres = std::move(Nombres_);
  Visor = MontarPanelDocumento(Panel, Barra, Nuevo);
  // The handler holds this object's address, so the object has to live as long as the bar can send
  // functions.
  Barra->OnFuncion = [this](QObject*, int f) { Funcion(f); };
}

void TDocumentoAdjunto::Vaciar() { VaciarVisorDocumento(Visor, Barra); }

bool TDocumentoAdjunto::Mostrar() { return MostrarDocumentoAdjunto(Visor, Barra, Fichero); }

bool TDocumentoAdjunto::CargarEscaneado() {
  const TNombresAdjunto n = Nombres();
  return CargarEscaneadoAdjunto(Visor, Barra, Fichero, n.Destino, n.Carpeta, n.Temporal);
}

void TDocumentoAdjunto::Funcion(int Funcion) {
  // A dialog may close the screen, and this object with it.
  QPointer<QWidget> abierta(Pantalla);
  switch (Funcion) {
    case FuncionEscanear:
      // CargarEscaneado touches members, which is allowed here because a true answer also says the
      // screen is still open.
      if (EscanearDocumentoAdjunto(Pantalla, Origen, TipoEscaneo)) CargarEscaneado();
      return;
    case FuncionCargar: {
      // DialogoCargar, when set, takes the place of the file dialog and answers with the path,
      // empty for none.
      const QString ruta = DialogoCargar ? DialogoCargar()
                                         : QFileDialog::getOpenFileName(Pantalla, QString(), QString(), FiltrosDocumento());
      // The pointer is tested before any member is used, as this object may have gone with the
      // screen while the dialog was open.
      if (!abierta || ruta.isEmpty()) return;
      const TNombresAdjunto n = Nombres();
      CargarFicheroAdjunto(Visor, Barra, Fichero, ruta, n.Destino, n.Carpeta, n.Temporal);
      if (OnSustituido) OnSustituido();
      return;
    }
    case FuncionQuitar:
      QuitarDocumentoAdjunto(Visor, Barra, Fichero);
      if (OnSustituido) OnSustituido();
      return;
    default:
      FuncionVisorDocumento(
          Visor, Funcion, [this] { return Nombres().Titulo; }, Fichero);
      return;
  }
}

// Starts from an emptied viewer and a reset TFIcheroGD, so no flag or name of the previous record
// survives, and returns LeerFicheroGD's result unchanged: 0 shows the working copy, any other
// value leaves the viewer empty.
int TDocumentoAdjunto::Leer(const QString& Origen_, const QString& Carpeta, const QString& GesDoc,
                            const QString& Temporal) {
  Vaciar();
  InicializarFicheroGD(Fichero);
  Fichero.RutaGD = ParametrosActual().RutaGestionDocumental;
  Fichero.FicheroOrigen = Origen_;
  Fichero.CarpetaOrigen = Carpeta;
  Fichero.FicheroOrigenGesDoc = GesDoc;
  Fichero.FicDocumentoTemporal = Temporal;
  const int r = LeerFicheroGD(Fichero);
  if (r == 0) {
    Mostrar();
  } else if (r == 1) {
    // With the origin names cleared, Borrar finds no stored document and asks for no deletion.
    Fichero.FicheroOrigen.clear();
    Fichero.ExtensionOrigen.clear();
    Fichero.FicheroOrigenGesDoc.clear();
    Fichero.ExtensionOrigenGesDoc.clear();
  }
  return r;
}

// When no store folder is set, offers the settings; if there is still none, the screen goes on
// without documents: Activo false, the panel hidden and the window narrowed to AnchoSinPanel at
// its present height.
void TDocumentoAdjunto::ComprobarAlmacen(bool& Activo, QWidget* Panel, int AnchoSinPanel) {
  if (!ParametrosActual().RutaGestionDocumental.isEmpty()) return;
  QPointer<QWidget> abierta(Pantalla);
  AbrirParametrosDigitalizacion(Origen, false);
  // The screen is checked first: Activo, Panel and Pantalla may all have gone with it.
  if (!abierta || !ParametrosActual().RutaGestionDocumental.isEmpty()) return;
  Activo = false;
  Panel->hide();
  Pantalla->resize(AnchoSinPanel, Pantalla->height());
}

// Must be called while the screen still shows the record, since the names are asked for now. An
// unchanged document adds no step.
void TDocumentoAdjunto::Grabar(int Fichero_) {
  if (!Fichero.CambiadoGrafico) return;
  const TNombresAdjunto n = Nombres();
  GrabarDocumentoAdjunto(Fichero_, Fichero, n.Destino, n.GesDoc, n.Carpeta);
  QPointer<QWidget> abierta(Pantalla);
  // The state is reset in a step of its own, added after the storing one, instead of at once. It
  // touches this object only while the screen exists, and returns true in either case, so it has
  // no failure to tell.
  TrasGrabacionFichero(Fichero_, {[abierta, this] {
                                    if (abierta) InicializarFicheroGD(Fichero);
                                    return true;
                                  },
                                  QString()});
}

void TDocumentoAdjunto::Borrar(int Fichero_, bool Almacen) {
  // The store is asked to delete only when Almacen is set and Leer left an origin name and
  // extension; the viewer and state are cleared in the step below regardless.
  if (Almacen && !Fichero.FicheroOrigen.isEmpty() && !Fichero.ExtensionOrigen.isEmpty())
    BorrarDocumentoAdjunto(Fichero_, Fichero);
  QPointer<QWidget> abierta(Pantalla);
  TrasGrabacionFichero(Fichero_, {[abierta, this] {
                                    if (!abierta) return true;
                                    Vaciar();
                                    InicializarFicheroGD(Fichero);
                                    return true;
                                  },
                                  QString()});
}

// ---- The documents attached to a record ----

namespace {

// A missing column reads as empty, and the text is trimmed, so a mark compares equal to "*" even
// when padded.
QString TextoLista(const TClientDataSet* Lista, const char* Columna) {
  const TField* f = Lista->FindField(QLatin1String(Columna));
  return f ? f->AsString().trimmed() : QString();
}

void PonerLista(TClientDataSet* Lista, const char* Columna, const QVariant& Valor) {
  if (TField* f = Lista->FindField(QLatin1String(Columna))) f->setValue(Valor);
}

qlonglong NumeroLista(TClientDataSet* Lista) { return Lista->FieldByName(QStringLiteral("COD"))->AsInteger(); }

// The row of Numero made current, to be changed: found, or a new one.
void EditarFilaDocumento(TClientDataSet* Lista, qlonglong Numero) {
  if (Lista->Locate(QStringLiteral("COD"), Numero)) {
    Lista->Edit();
  } else {
    Lista->Append();
    PonerLista(Lista, "COD", Numero);
  }
}

}  // namespace

// COD is the document's number and the key. NOM holds a plain file name for a stored document, but
// the full path for one just chosen, which NOGRA "*" tells apart. BOR "*" marks a row to be
// deleted. The caller owns the list.
TClientDataSet* CrearListaDocumentos(const QString& Nombre) {
  auto* lista = new TClientDataSet;
  lista->AddFieldDef(QStringLiteral("COD"), ftInteger, 0);
  lista->AddFieldDef(QStringLiteral("NOM"), ftString, 100);
  lista->AddFieldDef(QStringLiteral("NOGRA"), ftString, 1);
  lista->AddFieldDef(QStringLiteral("BOR"), ftString, 1);
  lista->AddPrimaryIndex(QStringLiteral("COD"));
  lista->CreateDataSet();
  lista->setObjectName(Nombre);
  return lista;
}

// Collects the rows with unsaved work, new or marked for deletion, so that Leer can rebuild the
// list from the folder without losing them. Moves the list's current row to the end.
QList<TFilaDocumentoPendiente> FilasPendientesDocumentos(TClientDataSet* Lista) {
  QList<TFilaDocumentoPendiente> filas;
  for (Lista->First(); !Lista->Eof(); Lista->Next())
    if (TextoLista(Lista, "NOGRA") == QLatin1String("*") || TextoLista(Lista, "BOR") == QLatin1String("*"))
      filas << TFilaDocumentoPendiente{NumeroLista(Lista), TextoLista(Lista, "NOM"), TextoLista(Lista, "NOGRA"),
                                       TextoLista(Lista, "BOR")};
  return filas;
}

void ReponerFilasDocumentos(TClientDataSet* Lista, const QList<TFilaDocumentoPendiente>& Filas) {
  for (const TFilaDocumentoPendiente& p : Filas) {
    EditarFilaDocumento(Lista, p.Cod);
    PonerLista(Lista, "NOM", p.Nom);
    PonerLista(Lista, "NOGRA", p.Nogra);
    PonerLista(Lista, "BOR", p.Bor);
    Lista->Post();
  }
}

// Puts the chosen path on row Numero, or on a new number when it is 0 or less. Numbers 1 and 4
// give 5, an empty list gives 1. Rows marked for deletion count too, so their numbers are not
// taken again.
void AsignarFilaDocumento(TClientDataSet* Lista, qlonglong Numero, const QString& Ruta) {
  if (Numero <= 0) {
    Numero = 0;
    for (Lista->First(); !Lista->Eof(); Lista->Next()) Numero = std::max(Numero, NumeroLista(Lista));
    ++Numero;
  }
  EditarFilaDocumento(Lista, Numero);
  PonerLista(Lista, "NOM", Ruta);
  PonerLista(Lista, "NOGRA", QStringLiteral("*"));
  // Choosing a file for a row marked for deletion takes the mark off.
  PonerLista(Lista, "BOR", QString());
  Lista->Post();
}

// Makes the row to act on current: that of Numero, or with 0 the one already current, going to the
// first if the list stands past its end. False when there is none, and then no row may be edited.
bool SituarFilaDocumento(TClientDataSet* Lista, qlonglong Numero) {
  if (!Lista || Lista->IsEmpty()) return false;
  if (Numero > 0) return Lista->Locate(QStringLiteral("COD"), Numero);
  return !Lista->Eof() || (Lista->First(), !Lista->Eof());
}

// Works on the current row, so SituarFilaDocumento must have succeeded before.
void MarcarFilaDocumentoBorrada(TClientDataSet* Lista) {
  Lista->Edit();
  PonerLista(Lista, "BOR", QStringLiteral("*"));
  Lista->Post();
}

// The list has no parent object to free it, so it is deleted here.
TListaDocumentos::~TListaDocumentos() { delete Lista; }

void TListaDocumentos::Crear(TFormulario* Pantalla, QWidget* Pagina, int Barra, const QString& NombreLista,
                             std::function<QString()> Carpeta_, std::function<QString()> Prefijo_,
                             std::function<bool()> Insertando_) {
  this->Pantalla = Pantalla;
  Carpeta = std::move(Carpeta_);
  Prefijo = std::move(Prefijo_);
  Insertando = std::move(Insertando_);
  Codigo = new TEntrada(Pantalla, Pagina,
                        {.Name = QStringLiteral("CodigoDocumento"), .Left = 4, .Top = 4, .Barra = Barra,
                         .Field = QStringLiteral("COD"), .Tipo = Entero, .LongitudEdit = 5,
                         .Titulo = QStringLiteral("Número"), .TituloEsp = 60, .EdicionWidth = 60});
  Nombre = new TEntrada(Pantalla, Pagina,
                        {.Name = QStringLiteral("NombreDocumento"), .Left = 150, .Top = 4, .Barra = Barra,
                         .Field = QStringLiteral("NOM"), .LongitudEdit = 100,
                         .Titulo = QStringLiteral("Nombre del fichero"), .TituloEsp = 110, .EdicionWidth = 400,
                         .Enabled = false});
  // The buttons take no focus, so clicking one leaves it in the field being typed in.
  auto boton = [Pagina](const char* nombre, const QString& texto, int left) {
    auto* b = new QToolButton(Pagina);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setText(texto);
    b->setGeometry(left, 30, 130, 22);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  BotonAsignar = boton("BotonAsignar", QStringLiteral("Asignar"), 4);
  BotonVer = boton("BotonVer", QStringLiteral("Ver"), 140);
  BotonEliminar = boton("BotonEliminarDocumento", QStringLiteral("Eliminar documento"), 276);
  Tabla = new TTabla(Pantalla, Pagina, {.Name = QStringLiteral("TablaDocumentos"), .Top = 56, .Width = 840, .Lineas = 8});
  Tabla->setColumns({{QStringLiteral("COD"), QStringLiteral("Número"), 60, Qt::AlignRight},
                     {QStringLiteral("NOM"), QStringLiteral("Nombre del fichero"), 600, Qt::AlignLeft},
                     {QStringLiteral("BOR"), QStringLiteral("Borrado"), 60, Qt::AlignCenter}});
  QObject::connect(BotonAsignar, &QToolButton::clicked, Pagina, [this] { Asignar(); });
  QObject::connect(BotonVer, &QToolButton::clicked, Pagina, [this] { Ver(); });
  QObject::connect(BotonEliminar, &QToolButton::clicked, Pagina, [this] { Eliminar(); });
  Lista = CrearListaDocumentos(NombreLista);
  Fuente = new TDataSource(Pantalla);
  Fuente->setDataSet(Lista);
  Tabla->setDataSource(Fuente);
}

// Rebuilds the list from the folder's files whose names start with the record's prefix, then lays
// the unsaved rows back on top. Those rows therefore survive a new reading; Vaciar is what drops
// them.
void TListaDocumentos::Leer() {
  const QList<TFilaDocumentoPendiente> pendientes = FilasPendientesDocumentos(Lista);
  Lista->EmptyDataSet();
  const QString prefijo = Prefijo();
  const QString carpeta = Carpeta();
  if (!prefijo.isEmpty() && !carpeta.trimmed().isEmpty()) {
    for (const QString& n : QDir(RutaPlataforma(carpeta)).entryList(QDir::Files, QDir::Name)) {
      if (!n.startsWith(prefijo, Qt::CaseInsensitive)) continue;
      const QString resto = n.mid(prefijo.size());
      // With prefix "A_", "A_3.pdf" leaves "3.pdf" and then "3", while "A_1_2.pdf" leaves "1_2",
      // which is no number. Without a dot indexOf gives -1 and left returns the whole text.
      const QString digitos = resto.left(resto.indexOf(QLatin1Char('.')));
      bool numero = false;
      const qlonglong cod = digitos.toLongLong(&numero);
      // Only the record's own numbered documents: "_1", not "_1_2".
      if (!numero || cod <= 0 || digitos.contains(QLatin1Char('+')) || digitos.contains(QLatin1Char('-'))) continue;
      // Two files may carry one number, as "A_3.doc" and "A_3.pdf"; the first in name order makes
      // the row, since COD is the key.
      if (Lista->Locate(QStringLiteral("COD"), cod)) continue;
      Lista->Append();
      PonerLista(Lista, "COD", cod);
      PonerLista(Lista, "NOM", n);
      Lista->Post();
    }
  }
  // Done after the folder's rows are in, so an unsaved choice replaces the stored file's row of
  // the same number, and a deletion mark is set again.
  ReponerFilasDocumentos(Lista, pendientes);
  Codigo->setVe(0);
  Nombre->setText(QString());
  Lista->First();
  Tabla->Refrescar();
  Codigo->Foco();
}

void TListaDocumentos::Asignar() {
  if (Carpeta().trimmed().isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha indicado la carpeta de documentos de la empresa"));
    return;
  }
  QPointer<QWidget> abierta(Pantalla);
  const QString ruta = DialogoAsignar ? DialogoAsignar() : QFileDialog::getOpenFileName(Pantalla);
  if (!abierta || ruta.isEmpty()) return;
  // The number typed chooses the row; 0 asks for the next free one. Only the path is noted: the
  // file is copied when Grabar's step runs, so it must still be there then.
  AsignarFilaDocumento(Lista, Codigo->Ve(), ruta);
  Codigo->setVe(0);
  Nombre->setText(QString());
  Tabla->Refrescar();
  Codigo->Foco();
}

void TListaDocumentos::Ver() {
  if (!SituarFilaDocumento(Lista, Codigo->Ve())) return;
  const QString nombre = TextoLista(Lista, "NOM");
  if (nombre.isEmpty()) return;
  // The path chosen by the user, or a stored file of the documents folder.
  const QString carpeta = Carpeta();
  if (TextoLista(Lista, "NOGRA") == QLatin1String("*")) {
    AbrirDocumentoEscritorio(nombre);
  } else if (NombrePlanoDocumento(nombre) && !carpeta.trimmed().isEmpty()) {
    AbrirDocumentoEscritorio(QDir(RutaPlataforma(carpeta)).filePath(nombre));
  }
}

void TListaDocumentos::Eliminar() {
  // While the record is being inserted nothing is marked.
  if (Insertando()) return;
  if (!SituarFilaDocumento(Lista, Codigo->Ve())) return;
  MarcarFilaDocumentoBorrada(Lista);
  Codigo->setVe(0);
  Tabla->Refrescar();
}

void TListaDocumentos::Vaciar() {
  Lista->EmptyDataSet();
  Tabla->Refrescar();
}

// Turns the marks into file steps: a new row is copied in, a stored row marked for deletion is
// deleted, and a row with both marks or neither adds no step. Names are worked out now and held by
// the steps, which no longer need the list.
void TListaDocumentos::Grabar(int Fichero) {
  const QString prefijo = Prefijo();
  const QString ruta = Carpeta();
  if (prefijo.isEmpty() || ruta.trimmed().isEmpty()) return;
  const QString carpeta = RutaPlataforma(ruta);
  for (Lista->First(); !Lista->Eof(); Lista->Next()) {
    const bool nuevo = TextoLista(Lista, "NOGRA") == QLatin1String("*");
    const bool borrado = TextoLista(Lista, "BOR") == QLatin1String("*");
    const QString nombre = TextoLista(Lista, "NOM");
    if (nuevo && !borrado) {
      // For a new row NOM is the full path chosen. With prefix "A_", number 3 and
      // "C:/docs/plan.pdf" the stored name is "A_3.pdf"; a file without extension gives "A_3".
      const QFileInfo elegido(nombre);
      const QString sufijo = elegido.suffix();
      const QString guardado =
          prefijo + QString::number(NumeroLista(Lista)) + (sufijo.isEmpty() ? QString() : QLatin1Char('.') + sufijo);
      TPasoFichero copia = PasoCopiarAdjunto(elegido.absoluteFilePath(), QDir(carpeta).filePath(guardado),
                                             QStringLiteral("No se ha podido guardar el documento ") + elegido.fileName());
      // A document of the same number stored with another extension goes
      // once the new one is in.
      copia.Hacer = [carpeta, guardado, copiar = std::move(copia.Hacer)] {
        // A failed copy stops here, before the clean-up, so the document stored earlier under
        // another extension remains.
        if (!copiar()) return false;
        // The whole name before the last dot is compared: storing "A_3.pdf" removes "A_3.doc" but
        // leaves "A_31.doc" and "A_3_1.doc".
        for (const QString& n : QDir(carpeta).entryList(QDir::Files))
          if (n != guardado && QFileInfo(n).completeBaseName().compare(QFileInfo(guardado).completeBaseName(),
                                                                        Qt::CaseInsensitive) == 0)
            QFile::remove(QDir(carpeta).filePath(n));
        return true;
      };
      TrasGrabacionFichero(Fichero, std::move(copia));
    } else if (borrado && !nuevo && NombrePlanoDocumento(nombre)) {
      TrasGrabacionFichero(Fichero, PasoBorrarFichero(QDir(carpeta).filePath(nombre),
                                                      QStringLiteral("No se ha podido borrar el documento ") + nombre));
    }
  }
}

// Notes the names to delete while the list still holds the record's rows, so it must run before
// the list is emptied and before Borrar. Rows just chosen are left out, as their NOM is the user's
// own file. Otros adds names not already noted.
void TListaDocumentos::PrepararBorrado(const QStringList& Otros) {
  Borrados.clear();
  if (Lista->Active())
    for (Lista->First(); !Lista->Eof(); Lista->Next())
      if (TextoLista(Lista, "NOGRA") != QLatin1String("*")) Borrados << TextoLista(Lista, "NOM");
  for (const QString& n : Otros)
    if (!Borrados.contains(n)) Borrados << n;
}

// Deletes what PrepararBorrado noted; without that call there is nothing to do. The names are
// forgotten at the end even when no folder is set, so they cannot be applied to a later record.
void TListaDocumentos::Borrar(int Fichero) {
  const QString ruta = Carpeta();
  const QString carpeta = RutaPlataforma(ruta);
  if (!ruta.trimmed().isEmpty())
    for (const QString& n : std::as_const(Borrados))
      if (NombrePlanoDocumento(n))
        TrasGrabacionFichero(Fichero, PasoBorrarFichero(QDir(carpeta).filePath(n),
                                                        QStringLiteral("No se ha podido borrar el documento ") + n));
  Borrados.clear();
}
