#pragma once
// The preview window of the 2015 look: zoom, page navigation, print with
// printer choice, save as PDF, send as PDF by e-mail, open in the external
// PDF reader and make the same listing a spreadsheet. The panels shown
// depend on the run's output kind.

#include <QPointer>
#include <QStringList>
#include <functional>

#include "listings/PreviewPaginas.h"

class QFrame;
class TInforme;

class TVentanaPreview_2015 : public TPreviewPaginas {
  Q_OBJECT

 public:
  explicit TVentanaPreview_2015(QWidget* Parent = nullptr);

  // The run's fields.
  int TipoPreview2015 = 0;
  QString Titulo2015;
  QString EMail2015;
  QString Asunto2015;
  QString Indice2015;
  // The listing that ran; empty once its screen has gone.
  QPointer<TInforme> InformeVZK2015;
  // The design the run listed, for the spreadsheet.
  QStringList DisenoListado2015;
  // An action is running.
  bool EnProceso = false;

  // Shows or hides the panels for TipoPreview2015 and sets the hints.
  void AjustarPaneles();

  // Writes the shown pages as a PDF; true on FAILURE. Over 10 pages the
  // progress window is shown meanwhile.
  bool ExportarPreviewPDF(const QString& Fichero, bool Adjunto);

  void BotonGrabarClick();
  void BotonAdobeClick();
  void BotonMailClick();
  void BotonExcelClick();
  void BotonImprimirClick();

  // The file chosen to save as PDF (empty: none). Tests replace it.
  std::function<QString(const QString& Propuesto)> ElegirFicheroGrabar;

  QToolButton *BotonZoomMenos = nullptr, *BotonZoomMas = nullptr, *botonZoomFit = nullptr,
              *BotonZoom100 = nullptr, *BotonGrabar = nullptr, *BotonImprimir = nullptr,
              *BotonPrimeraPagina = nullptr, *BotonPaginaAnterior = nullptr, *BotonPaginaSiguiente = nullptr,
              *BotonUltimaPagina = nullptr, *BotonExcel = nullptr, *BotonMail = nullptr, *BotonAdobe = nullptr;
  QWidget *PanelZoom = nullptr, *PanelGrabar = nullptr, *PanelImpresion = nullptr, *PanelNavegacion = nullptr,
          *PanelExcel = nullptr, *PanelMail = nullptr, *PanelAdobe = nullptr;
  QFrame* PanelSeparador[6] = {};

 protected:
  QToolButton* BotonImprimirTeclado() const override { return BotonImprimir; }
  void ActualizarBotonesPagina() override;
  void InformeTerminado() override;
  void changeEvent(QEvent* Evento) override;

 private:
  void Acciones(bool Habilitadas);
  // Runs an action in the busy state.
  void EnProcesoDe(const std::function<void()>& Accion);
};
