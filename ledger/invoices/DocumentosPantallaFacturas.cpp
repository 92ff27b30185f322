// The invoice screens' documents: the invoice's own document (a scan, a PDF,
// a picture or an office file) shown beside it through the viewer bar, kept
// as a working copy in the temporary folder until the invoice is saved, and
// the files attached to the invoice on the page "Documentos", kept in the
// company's documents folder under names made of the invoice's keys. The
// store and the deletions run after the save or the delete commits
// (GrabacionPantallaFacturas.cpp).

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Tabla.h"
#include "controls/VisorDocumento.h"
#include "ledger/BotonesLedger.h"
#include "ledger/DocumentoAdjunto.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/win/Rutas.h"

namespace {

QString BaseDatosFacturas() {
  TAplicacion* a = ObtenerAplicacion();
  return a ? a->BDatos : QString();
}

// Company, period and series of the key on screen and its number joined by
// "_"; empty when a part could lead a name out of its folder.
QString ClaveNombres(const QString& Periodo, const QString& Serie, int Numero) {
  const QString empresa = BaseDatosFacturas();
  if (!CodigoEmpresaValido(empresa) || !NombrePlanoDocumento(Periodo) || !NombrePlanoDocumento(Serie) || Numero < 0)
    return {};
  return Periodo + QLatin1Char('_') + Serie + QLatin1Char('_') + QString::number(Numero);
}

bool Marca(const QString& Valor) { return Valor.trimmed() == QLatin1String("*"); }

QString TextoFila(TClientDataSet* Lista, const char* Columna) {
  return Lista->FieldByName(QLatin1String(Columna))->AsString().trimmed();
}

void PonerFila(TClientDataSet* Lista, const char* Columna, const QVariant& Valor) {
  Lista->FieldByName(QLatin1String(Columna))->setValue(Valor);
}

// The working copy's name in the temporary folder.
QString CopiaTrabajo(const TFIcheroGD& F) {
  return !F.FicDocumentoTemporal.isEmpty() ? F.FicDocumentoTemporal : F.FicheroDestino + F.ExtensionDestino;
}

}  // namespace

// ---- Names ----

QString TPantallaFacturas::NombreDocumentoFactura() const {
  const QString c = ClaveNombres(Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Documento->Ve());
  return c.isEmpty() ? c : BaseDatosFacturas() + QStringLiteral("_F") + c;
}

QString TPantallaFacturas::NombreGestionFactura() const {
  const QString c = ClaveNombres(Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Documento->Ve());
  return c.isEmpty() ? c : BaseDatosFacturas() + lado.GestionDocumental + c;
}

QString TPantallaFacturas::PrefijoDocumentosFactura() const {
  const QString c = ClaveNombres(Ejercicio->Text().trimmed(), Serie->Text().trimmed(), Documento->Ve());
  return c.isEmpty() ? c : BaseDatosFacturas() + QLatin1Char('_') + c + QLatin1Char('_');
}

// ---- Wiring ----

void TPantallaFacturas::ConectarDocumentos() {
  BarraVisor->OnFuncion = [this](QObject*, int Funcion) { Barra6Funcion(Funcion); };
  BarraVisor->CambiarTextoFuncion(2, QStringLiteral("Importar fichero PDF"));
  BarraVisor->CambiarTextoFuncion(4, lado.Recibida ? QStringLiteral("Imprimir PDF") : QStringLiteral("Imprimir Factura"));
  BarraVisor->CambiarTextoFuncion(9, QStringLiteral("Abrir con programa externo"));
  // The picture's size is rounded up after a zoom, and dragging it never
  // uncovers the box on any side.
  Visor->RedondearZoom = true;
  Visor->LimiteDerecho = true;
  connect(BotonAsignar, &QToolButton::clicked, this, [this] { BotonAsignarClick(); });
  connect(BotonDocumento, &QToolButton::clicked, this, [this] { BotonDocumentoClick(); });
  // The list's bar: its one button, beside "Asignar" and "Ver".
  QWidget* pagina = Cuaderno->widget(IndicePaginaDocumentos);
  Barra7->setParent(pagina);
  Barra7->Aplicar({.Botones = BotonesFuncionesLedger({{1, QStringLiteral("Borrado*Eliminar documento")}}),
                   .Construir = true,
                   .NoInicializar = true});
  Barra7->move(216, 40);
  Barra7->show();
  Barra7->OnFuncion = [this](QObject*, int Funcion) { Barra7Funcion(Funcion); };
}

// ---- The invoice's document ----

void TPantallaFacturas::MostrarDocumento(bool Mostrar) {
  if (Mostrar) {
    TFIcheroGD copia = FicDocumento;
    copia.FicDocumentoTemporal = CopiaTrabajo(FicDocumento);
    if (MostrarDocumentoAdjunto(Visor, BarraVisor, copia)) return;
  }
  VaciarVisorDocumento(Visor, BarraVisor);
}

void TPantallaFacturas::AplicarZoomImagen(int Zoom) { Visor->AplicarZoomImagen(Zoom); }

void TPantallaFacturas::CargarImagenEscaneada() {
  MostrarDocumento(false);
  VieneDigitalizacion = false;
  const QString nombre = NombreDocumentoFactura();
  if (nombre.isEmpty()) {
    MensajeAviso(QStringLiteral("Se ha producido un error en la carga del PDF de la factura"));
    return;
  }
  CargarEscaneadoAdjunto(Visor, BarraVisor, FicDocumento, nombre, Ejercicio->Text().trimmed() + QLatin1Char('\\'),
                         nombre);
}

void TPantallaFacturas::RenombrarDocumentoFactura() {
  const QString antiguo = CopiaTrabajo(FicDocumento);
  const QString nombre = NombreDocumentoFactura();
  const QString extension = QStringLiteral(".PDF");
  // The working copy already has the name of the key: there is nothing to
  // rename, and deleting "the copy of the new name" would lose it.
  if (!nombre.isEmpty() && antiguo == nombre + extension) return;
  MostrarDocumento(false);
  if (nombre.isEmpty() || !RenombrarTemporalDocumento(antiguo, nombre + extension)) {
    MensajeAviso(QStringLiteral("Se ha producido un error en la carga del PDF de la factura"));
    FicDocumento.FicheroDestino.clear();
    FicDocumento.ExtensionDestino.clear();
    FicDocumento.FicDocumentoTemporal.clear();
    return;
  }
  FicDocumento.RutaGD = ParametrosActual().RutaGestionDocumental;
  FicDocumento.FicheroDestino = nombre;
  FicDocumento.ExtensionDestino = extension;
  FicDocumento.CarpetaDestino = Ejercicio->Text().trimmed() + QLatin1Char('\\');
  FicDocumento.FicDocumentoTemporal = nombre + extension;
  FicDocumento.FicheroOrigen.clear();
  FicDocumento.ExtensionOrigen.clear();
  FicDocumento.FicheroOrigenGesDoc.clear();
  FicDocumento.ExtensionOrigenGesDoc.clear();
  FicDocumento.CambiadoGrafico = true;
  FicDocumento.BorradoGrafico = false;
  MostrarDocumento(true);
}

void TPantallaFacturas::Barra6Funcion(int Funcion) {
  QPointer<TPantallaFacturas> yo(this);
  switch (Funcion) {
    case 1:
      // The scanning window hands its PDF to this screen itself
      // (CargarImagenEscaneada), found among the open screens.
      EscanearDocumentoAdjunto(this, lado.Pantalla, lado.Recibida ? 2 : 1);
      return;
    case 2: {
      const QString ruta =
          DialogoImportar ? DialogoImportar() : QFileDialog::getOpenFileName(this, QString(), QString(), FiltrosDocumento());
      if (!yo || ruta.isEmpty()) return;
      MostrarDocumento(false);
      VieneDigitalizacion = false;
      const QString nombre = NombreDocumentoFactura();
      if (nombre.isEmpty()) {
        MensajeAviso(QStringLiteral("Error al cargar el fichero de Factura"));
        return;
      }
      CargarFicheroAdjunto(Visor, BarraVisor, FicDocumento, ruta, nombre,
                           Ejercicio->Text().trimmed() + QLatin1Char('\\'), nombre);
      return;
    }
    case 3:
      QuitarDocumentoAdjunto(Visor, BarraVisor, FicDocumento);
      VieneDigitalizacion = false;
      return;
    default:
      // An empty viewer prints nothing.
      FuncionVisorDocumento(
          Visor, Funcion,
          [this] {
            return QStringLiteral("Documento Asiento Nº ") + Ejercicio->Text().trimmed() + QLatin1Char('.') +
                   Serie->Text().trimmed() + QLatin1Char('.') + QString::number(Documento->Ve());
          },
          FicDocumento);
      return;
  }
}

// ---- The attached files ----

void TPantallaFacturas::CargarDocumentos() {
  if (!FicheroDocumentos) return;
  const TVentanaProceso ventana(QStringLiteral("Leyendo documentos ....."), false);
  // Rows chosen or removed and not saved yet stay until the invoice is.
  const QList<TFilaDocumentoPendiente> pendientes = FilasPendientesDocumentos(FicheroDocumentos);
  VaciarDocumentos();
  const QString prefijo = PrefijoDocumentosFactura();
  const QString carpeta = CarpetaAdjuntos();
  if (!prefijo.isEmpty() && !carpeta.trimmed().isEmpty()) {
    for (const QString& n : QDir(RutaPlataforma(carpeta)).entryList(QDir::Files, QDir::Name)) {
      if (!n.startsWith(prefijo, Qt::CaseInsensitive)) continue;
      // The number before the first "." of what follows the prefix; 0 when
      // it is not one. Two files of one number give one row, the last one.
      const QString resto = n.mid(prefijo.size());
      const qlonglong cod = TextoAEntero(resto.left(resto.indexOf(QLatin1Char('.'))));
      if (FicheroDocumentos->Locate(QStringLiteral("COD"), cod)) {
        FicheroDocumentos->Edit();
      } else {
        FicheroDocumentos->Append();
        PonerFila(FicheroDocumentos, "COD", cod);
      }
      PonerFila(FicheroDocumentos, "NOM", n);
      PonerFila(FicheroDocumentos, "NOGRA", QString());
      PonerFila(FicheroDocumentos, "BOR", QString());
      FicheroDocumentos->Post();
    }
  }
  ReponerFilasDocumentos(FicheroDocumentos, pendientes);
  FicheroDocumentos->First();
  TablaDocumentos->Refrescar();
  CodigoDocumento->setVe(0);
  NombreDocumento->setText(QString());
  CodigoDocumento->Foco();
}

void TPantallaFacturas::BotonAsignarClick() {
  if (!FicheroDocumentos) return;
  QPointer<TPantallaFacturas> yo(this);
  const QString ruta = DialogoAsignar ? DialogoAsignar() : QFileDialog::getOpenFileName(this);
  if (!yo || ruta.isEmpty()) return;
  // A number already listed takes the new file in place of its own.
  AsignarFilaDocumento(FicheroDocumentos, CodigoDocumento->Ve(), ruta);
  CodigoDocumento->setVe(0);
  NombreDocumento->setText(QString());
  TablaDocumentos->Refrescar();
}

void TPantallaFacturas::BotonDocumentoClick() {
  if (!SituarFilaDocumento(FicheroDocumentos, CodigoDocumento->Ve())) return;
  const QString nombre = TextoFila(FicheroDocumentos, "NOM");
  if (nombre.isEmpty()) return;
  // A file chosen and not stored yet opens where the user has it; a stored
  // one only as a plain name of the documents folder with the invoice's
  // prefix.
  if (Marca(TextoFila(FicheroDocumentos, "NOGRA"))) {
    AbrirDocumentoEscritorio(nombre);
    return;
  }
  const QString prefijo = PrefijoDocumentosFactura();
  const QString carpeta = CarpetaAdjuntos();
  if (prefijo.isEmpty() || carpeta.trimmed().isEmpty() || !NombrePlanoDocumento(nombre) ||
      !nombre.startsWith(prefijo, Qt::CaseInsensitive))
    return;
  AbrirDocumentoEscritorio(QDir(RutaPlataforma(carpeta)).filePath(nombre));
}

void TPantallaFacturas::Barra7Funcion(int Funcion) {
  // "Eliminar documento", for a stored invoice: the file goes at the save.
  if (Funcion != 1 || Barra1->Insertar) return;
  if (!SituarFilaDocumento(FicheroDocumentos, CodigoDocumento->Ve())) return;
  MarcarFilaDocumentoBorrada(FicheroDocumentos);
  CodigoDocumento->setVe(0);
  NombreDocumento->setText(QString());
  TablaDocumentos->Refrescar();
}
