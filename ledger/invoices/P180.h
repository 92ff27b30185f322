#pragma once
// Screen 180, "Digitalización de Facturas": the paper invoices scanned or
// imported into the company's scans folder, shown as a board of
// thumbnails (four a row), selected with a click (with Ctrl, several),
// shown larger with a right click, deleted, scanned (each page a new
// document) and imported from the folder of the parameters; the selected
// ones joined into one temporary PDF and handed to the issued-invoice,
// received-invoice or entry screen on a new record. Once that screen has
// saved it, the documents handed over are deleted and the board reloads.

#include <QList>
#include <QString>

#include "app/DialogosDigitalizacion.h"
#include "ledger/entries/CabeceraPantalla.h"
#include "ledger/invoices/DocumentosPendientes.h"
#include "ledger/invoices/TableroMiniaturas.h"

class QFrame;

class TF180 : public TFormulario, public TPantallaDigitalizacion, public TTableroMiniaturas {
  Q_OBJECT

 public:
  explicit TF180(QWidget* Propietario = nullptr);
  ~TF180() override;

  QList<QToolButton*> Botones;  // BotonGrafico1, 2, 7, 3, 4, 5: functions 1 to 6
  QList<QFrame*> Borde;
  QList<QLabel*> Imagen;
  QList<TDocumentoPendiente> Documentos;
  int NImagenes = 0;
  int NDocPendientes = 0;
  bool PrimerPaso = false;
  // The folder of the scans of the open company.
  QString CarpetaEscaneos;

  // Functions 1 to 6: issued, received, entry, delete, scan, import.
  void Barra1Funcion(int Funcion);
  void CargarDocumentosPendientes() override;
  void BorrarDocumentosSeleccionados() override;
  void SeleccionarDocumento1() override;
  // A click on thumbnail Indice, with Ctrl (Anadir) or without.
  void SeleccionarImagen(int Indice, bool Anadir);
  // The document of thumbnail Indice in its viewer, modally.
  void VerDocumento(int Indice);
  void ContabilizarDocumentosSeleccionados(int Funcion);
  void ImportarDocumentos();
  void LimpiarMiniaturas();
  // The size of the window for a screen of that size, and whether it fits.
  static QSize TamanoVentana(int AnchuraPantalla, int AlturaPantalla);

 protected:
  void PrimeraVez() override;
  void keyPressEvent(QKeyEvent* Evento) override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void AnadirMiniatura(const TDocumentoPendiente& Documento);
  void PintarSeleccion();
  void Escanear();
};
