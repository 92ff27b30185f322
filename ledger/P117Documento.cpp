// Screen 117, the attached document of a treasury document: a scanned bank
// statement, a PDF, a picture or an office file shown beside the entry
// panel, kept in the company's document store under a name made of the
// period and the treasury document's number, and stored, replaced or
// deleted when the treasury document is saved or deleted.

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/DialogosDigitalizacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/VisorDocumento.h"
#include "ledger/DocumentoAdjunto.h"
#include "ledger/P06.h"
#include "ledger/P117.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

namespace {

constexpr int kAnchoSinPanel = 866;
constexpr int kIzquierdaPanel = 900;

const QString kFiltros =
    QStringLiteral("Todos(*.*) (*.bmp *.jpg *.jpeg *.pdf *.doc *.docx *.xls *.xlsx *.BMP *.JPG *.JPEG *.PDF *.DOC "
                   "*.DOCX *.XLS *.XLSX);;Archivos de imagen (*.bmp *.jpg *.jpeg *.BMP *.JPG *.JPEG);;Archivos PDF "
                   "(*.pdf *.PDF);;Archivos WORD (*.doc *.docx *.DOC *.DOCX);;Archivos EXCEL (*.xls *.xlsx *.XLS "
                   "*.XLSX)");

}  // namespace

QString TF117::NombreDocumentoTesoreria() const {
  static const QRegularExpression codigo(QStringLiteral("^[A-Za-z0-9-]+$"));
  const QString periodo = Ejercicio->Text().trimmed();
  TAplicacion* a = ObtenerAplicacion();
  if (!a || !codigo.match(periodo).hasMatch() || Numero->Ve() <= 0) return {};
  return a->BDatos + QStringLiteral("_CON_204_TESORERIA_") + periodo + QStringLiteral("_0_") +
         QString::number(Numero->Ve());
}

void TF117::CrearPanelDocumento() {
  const TParametrosActual& par = ParametrosActual();
  TAplicacion* app = ObtenerAplicacion();
  ParametrosGD = par.Digitalizacion && par.TesoreriaDig;
  PanelDocumento = new QWidget(this);
  PanelDocumento->setObjectName(QStringLiteral("PanelDocumento"));
  Barra7 = new TBarra(this, PanelDocumento, {.Name = QStringLiteral("Barra7")});
  Barra7->Aplicar({.Name = QStringLiteral("Barra7"),
                   .Botones = BotonesPanelDocumento(QStringLiteral("Inicializar")),
                   .Construir = true,
                   .NoInicializar = true});
  Barra7->OnFuncion = [this](QObject*, int Funcion) { Barra7Funcion(Funcion); };
  auto* columna = qobject_cast<QBoxLayout*>(PanelDocumento->layout());
  if (!columna) {
    delete PanelDocumento->layout();
    columna = new QVBoxLayout(PanelDocumento);
    columna->setContentsMargins(2, 2, 2, 2);
  }
  if (columna->indexOf(Barra7) < 0) columna->addWidget(Barra7);
  VisorDocumento = new TVisorDocumento(PanelDocumento);
  VisorDocumento->RedondearZoom = true;
  VisorDocumento->LimiteDerecho = true;
  columna->addWidget(VisorDocumento, 1);
  bool visible = false;
  if (ParametrosGD) {
    const int anchura = app ? app->AnchuraPantalla : 0;
    const int altura = app ? app->AlturaPantalla : 0;
    if (anchura < 1280) {
      MensajeAviso(QStringLiteral("No se puede mostrar el documento"),
                   QStringLiteral("resolución mínima de anchura 1280"));
    } else {
      const TTamanoVentana06 t = TamanoVentanaDigitalizacion(anchura, altura);
      if (t.Alto > 0) resize(t.Ancho, t.Alto);
      visible = true;
    }
  }
  if (visible) {
    PanelDocumento->setGeometry(kIzquierdaPanel, 0, std::max(200, width() - kIzquierdaPanel), height());
    Alto = PanelDocumento->height() - 56;
    Ancho = int(std::ceil(Alto / 1.4142));
    VisorDocumento->EstablecerTamano(Alto, Ancho);
  } else {
    PanelDocumento->hide();
    if (ParametrosGD) resize(kAnchoSinPanel, height());
  }
  VaciarDocumento();
}

void TF117::ActivarPanelDocumento() {
  QPointer<TF117> yo(this);
  if (!ParametrosGD) return;
  VaciarDocumento();
  if (!ParametrosActual().RutaGestionDocumental.isEmpty()) return;
  AbrirParametrosDigitalizacion(117, false);
  if (!yo || !ParametrosActual().RutaGestionDocumental.isEmpty()) return;
  ParametrosGD = false;
  PanelDocumento->hide();
  resize(kAnchoSinPanel, height());
}

void TF117::VaciarDocumento() { VaciarVisorDocumento(VisorDocumento, Barra7); }

void TF117::MostrarDocumento() {
  const QString temporal = FicDocumento.FicDocumentoTemporal;
  if (!NombrePlanoDocumento(temporal) ||
      !VisorDocumento->Mostrar(QDir(TemporalesDocumento()).filePath(temporal))) {
    VaciarDocumento();
    return;
  }
  ActivarVisorDocumento(VisorDocumento, Barra7);
}

void TF117::LeerDocumentoTesoreria() {
  VaciarDocumento();
  InicializarFicheroGD(FicDocumento);
  if (!ParametrosGD || Barra1->Insertar) return;
  const QString nombre = NombreDocumentoTesoreria();
  if (nombre.isEmpty()) return;
  FicDocumento.RutaGD = ParametrosActual().RutaGestionDocumental;
  FicDocumento.FicheroOrigen = nombre;
  FicDocumento.CarpetaOrigen = Ejercicio->Text().trimmed() + QLatin1Char('\\');
  FicDocumento.FicheroOrigenGesDoc = nombre;
  const int r = LeerFicheroGD(FicDocumento);
  if (r == 0) {
    MostrarDocumento();
  } else if (r == 2) {
    MensajeAviso(QStringLiteral("Error al cargar el documento de la Factura"));
  } else {
    // Nothing stored: nothing to replace or delete.
    FicDocumento.FicheroOrigen.clear();
    FicDocumento.FicheroOrigenGesDoc.clear();
  }
}

void TF117::CargarImagenEscaneada() {
  VaciarDocumento();
  const QString nombre = NombreDocumentoTesoreria();
  PrepararDocumento(FicDocumento, nombre, QStringLiteral(".PDF"), Ejercicio->Text().trimmed() + QLatin1Char('\\'),
                    nombre);
  if (!MoverEscaneadoDocumento(FicDocumento)) {
    MensajeAviso(QStringLiteral("Se ha producido un error en la carga del PDF de la factura"));
    VaciarDocumento();
    return;
  }
  MostrarDocumento();
  FicDocumento.CambiadoGrafico = true;
  FicDocumento.BorradoGrafico = false;
}

void TF117::Barra7Funcion(int Funcion) {
  QPointer<TF117> yo(this);
  switch (Funcion) {
    case 1:
      if (ParametrosActual().NumeroEscaner == 0) {
        AbrirParametrosDigitalizacion(117, true);
        if (!yo || ParametrosActual().NumeroEscaner == 0) return;
      }
      if (AbrirDialogoEscaneo(4) && yo) CargarImagenEscaneada();
      return;
    case 2: {
      const QString ruta =
          DialogoCargar ? DialogoCargar() : QFileDialog::getOpenFileName(this, QString(), QString(), kFiltros);
      if (!yo || ruta.isEmpty()) return;
      VaciarDocumento();
      const QFileInfo elegido(ruta);
      const QString extension = QLatin1Char('.') + elegido.suffix().toUpper();
      const QString nombre = NombreDocumentoTesoreria();
      PrepararDocumento(FicDocumento, nombre, extension, Ejercicio->Text().trimmed() + QLatin1Char('\\'), nombre);
      if (!CopiarElegidoDocumento(FicDocumento, elegido)) {
        MensajeAviso(QStringLiteral("Error al cargar el fichero de Factura"));
        VaciarDocumento();
        return;
      }
      MostrarDocumento();
      FicDocumento.CambiadoGrafico = true;
      FicDocumento.BorradoGrafico = false;
      return;
    }
    case 3:
      VaciarDocumento();
      FicDocumento.CambiadoGrafico = true;
      FicDocumento.BorradoGrafico = true;
      return;
    case 4:
      ImprimirVisorDocumento(VisorDocumento);
      return;
    case 6:
      VisorDocumento->Alejar();
      return;
    case 7:
      VisorDocumento->Acercar();
      return;
    case 9:
      AbrirVisorDocumento(VisorDocumento,
                          QStringLiteral("Documento Tesoreria Nº ") + Ejercicio->Text().trimmed() + QLatin1Char('.') +
                              QString::number(Documento->Ve()),
                          FicDocumento);
      return;
    default:
      return;
  }
}

void TF117::GrabarDocumentoTesoreria() {
  AvisosDocumento.clear();
  if (!ParametrosGD || !FicDocumento.CambiadoGrafico) return;
  const QString nombre = NombreDocumentoTesoreria();
  GrabarDocumentoAdjunto(FicDocumento, nombre, nombre, Ejercicio->Text().trimmed() + QLatin1Char('\\'),
                         AvisosDocumento);
  InicializarFicheroGD(FicDocumento);
}

void TF117::BorrarDocumentoTesoreria() {
  AvisosDocumento.clear();
  if (ParametrosGD && !FicDocumento.FicheroOrigen.isEmpty() && !FicDocumento.ExtensionOrigen.isEmpty()) {
    BorrarDocumentoAdjunto(FicDocumento, AvisosDocumento);
  }
  InicializarFicheroGD(FicDocumento);
  VaciarDocumento();
}

void TF117::MostrarAvisosDocumento() { ::MostrarAvisosDocumento(AvisosDocumento); }
