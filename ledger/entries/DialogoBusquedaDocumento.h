#pragma once
// "Búsqueda de un documento contable" / "Copia de un documento contable":
// the modal dialog that lists the documents of file 6 of a period and
// series so that one is chosen, either to be shown on the screen that
// opens it or to be copied into the new document typed there (the entry
// screen's TF06A, the invoice registers' TDialogoDocumentoFactura). It
// exchanges the choice through three values of that screen: the period and
// series proposed and chosen, and the document chosen (0: none). The screen
// is kept by a guarded pointer: one freed while the dialog shows is never
// written to.

#include <QList>
#include <QPointer>
#include <QString>

#include "controls/Tabla.h"
#include "ledger/entries/CabeceraPantalla.h"

// Escape closes Formulario.
void CerrarConEscape(TFormulario* Formulario);

class TDialogoBusquedaDocumento : public TFormulario {
  Q_OBJECT

 public:
  // The values of Duena the dialog proposes and gives back.
  struct TValores {
    QString* Ejercicio = nullptr;
    QString* Serie = nullptr;
    int* Documento = nullptr;
  };
  // What each screen's dialog shows its own way.
  struct TForma {
    // The key look-ups' window lists code and name.
    bool RejillaClaves = false;
    // The hidden document key's caption (the field's own by default).
    QString TituloDocumento = QStringLiteral("Título");
    PropiedadesTabla Rejilla;
    QList<TColumna> Columnas;
    // The bar keeps the proposed keys when the dialog shows.
    bool NoInicializar = false;
  };

  TBarra* Barra1 = nullptr;
  TEntradaConsulta* Ejercicio = nullptr;
  TEntradaConsulta* Serie = nullptr;
  TEntrada* Documento = nullptr;
  TTabla* Tabla1 = nullptr;

 protected:
  TDialogoBusquedaDocumento(TFormulario* Duena, const TValores& Valores);
  // The keys (period, series, the hidden document), the grid and the bar
  // over file 6 that only reads the document chosen; Escape closes.
  void Construir(const TForma& Forma);
  // The period and series proposed on the keys, and the grid listing
  // their documents.
  void Proponer();

 private:
  void EjercicioSalidaconCambio();
  void SerieSalidaconCambio();
  void Barra1DespuesdeLeer();
  QPointer<TFormulario> duena;
  TValores valores;
};
