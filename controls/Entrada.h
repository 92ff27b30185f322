#pragma once
// The labelled input field of every screen and dialog: a title and an edit
// box (or, by input mode, a list of options, a check box, or an edit box
// with a calendar button). It keeps the value in the form its kind needs,
// shows it formatted for reading while not focused and bare for typing
// while it is, and may be bound to a record bar by the bar's number and a
// column of the bar's file.

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <bitset>

#include "controls/CampoTitulado.h"
#include "controls/EditVZK.h"
#include "controls/PintarCampos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

// The published properties, with their values at creation, in the order a
// screen sets them.
struct PropiedadesEntrada {
  QString Name{};
  int Left = 0;
  int Top = 0;
  int Barra = 0;
  TiposdeAcceso TipodeBarra = Maestro;
  bool Ceros = false;
  QString Caracteres{};
  bool HorasNegativas = false;
  TTipoEntrada TipoEntrada = TeEdit;
  QString Field{};
  TTamano Tamano = TaNormal;
  TEntradaTipo Tipo = Texto;
  int LongitudEdit = 10;
  bool CentrarTitulo = false;
  bool Mayusculas = false;
  bool Obligatorio = false;
  int TabladeOpciones = 0;
  QString Titulo = QStringLiteral("Título");
  TTituloPos TituloPos = TTituloPos::Izquierda;
  int TituloEsp = 50;
  QString Text{};
  int EdicionWidth = 121;
  int ComboWidth = 145;
  QStringList Items{};
  bool UltimoDetalle = false;
  ColoresEtiqueta EtiquetaColor = aeNormal;
  bool EtiquetaNegrita = false;
  bool ValorCero = false;
  bool NoGrabar = false;
  SalidasFecha SalidaFecha = TeNormal;
  bool StopenCheck = false;
  bool Enabled = true;
  bool Visible = true;
};

class TEntrada : public TCampoTitulado, public TControlPintable {
  Q_OBJECT

 public:
  TEntrada(TFormulario* Owner, QWidget* Parent, const PropiedadesEntrada& Propiedades = {});
  ~TEntrada() override;

  // Sets the properties in their declaration order.
  void Aplicar(const PropiedadesEntrada& Propiedades);
  void Loaded() override;

  // ---- Published properties ----
  using TCampoTitulado::CentrarTitulo;
  using TCampoTitulado::EtiquetaColor;
  using TCampoTitulado::EtiquetaNegrita;
  using TCampoTitulado::setCentrarTitulo;
  using TCampoTitulado::setEtiquetaColor;
  using TCampoTitulado::setEtiquetaNegrita;
  bool Ceros() const { return FCeros; }
  void setCeros(bool Valor);
  bool HorasNegativas() const { return FHorasNegativas; }
  void setHorasNegativas(bool Valor) { FHorasNegativas = Valor; }
  TTipoEntrada TipoEntrada() const { return FTipoEntrada; }
  void setTipoEntrada(TTipoEntrada Valor);
  TTamano Tamano() const { return FTamano; }
  void setTamano(TTamano Valor);
  TEntradaTipo Tipo() const { return FTipo; }
  void setTipo(TEntradaTipo Valor);
  void setLongitudEdit(int Valor);
  bool Mayusculas() const { return FMayusculas; }
  void setMayusculas(bool Valor);
  int TabladeOpciones() const { return FTabladeOpciones; }
  void setTabladeOpciones(int Valor) { FTabladeOpciones = Valor; }
  void setText(const QString& Valor);
  int EdicionWidth() const { return FEdicionWidth; }
  void setEdicionWidth(int Valor);
  int ComboWidth() const { return FComboWidth; }
  void setComboWidth(int Valor);
  QStringList Items() const { return FItems; }
  void setItems(const QStringList& Valor) { FItems = Valor; }
  bool ValorCero() const { return FValorCero; }
  void setValorCero(bool Valor) { FValorCero = Valor; }
  SalidasFecha SalidaFecha() const { return FSalidaFecha; }
  void setSalidaFecha(SalidasFecha Valor) { FSalidaFecha = Valor; }
  bool StopenCheck() const { return FStopenCheck; }
  void setStopenCheck(bool Valor);

  // ---- Public members ----
  TMonedaEntrada Moneda = MEPesetas;
  double V() const { return FV; }
  void setV(double Valor);
  int Vf() const { return FVf; }
  void setVf(int Valor);
  int Ve() const;
  void setVe(int Valor);
  QVariant Valor() const override;
  void setValor(const QVariant& Valor) override;
  int Posicionar() const { return FPosicionar; }
  void setPosicionar(int Valor);
  TAlignment Alineacion() const { return FAlineacion; }
  void setAlineacion(TAlignment Valor);
  // While set, writing the text of a check-box field raises no OnChange.
  bool NoChequearCambios = false;

  // Focuses the field, runs its entering and selects its text.
  void Foco() override;
  TClaseControlDatos ClaseControl() const override { return ccEntrada; }
  // The text shown (as typed, while the field is being edited) is one its
  // conversion refuses and keeps: an amount that cannot be read.
  bool TextoIlegible() const;
  // When it is, tells the user why, takes the focus back and answers true.
  bool RehusarTextoIlegible();

  void DoEnter() override;
  void DoExit() override;

  // Fills the option list: an empty first item, then the options (the
  // row TabladeOpciones of the application's option table, or Items), and
  // selects item Ve.
  void EntradaenCombo(QObject* Sender);
  // The workstation's colours for the field.
  void Pintar() override;

  // ---- Events ----
  TKeyPressEvent OnValidar;

  // ---- Inner controls ----
  QComboBox* ComboBox = nullptr;  // mode TeOpciones
  // The check box (mode TeCheck) and the calendar button (mode
  // TeFechaCalendar); null in the other modes.
  QCheckBox* Casilla() const { return FCasilla; }
  QToolButton* BotonCalendario() const { return FBotonCalendario; }
  QColor ColorNormal() const { return ColorCampoNormal; }
  QColor ColorActivo() const { return ColorCampoActivo; }

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void ConfigurarTipo();
  void CrearEdicion();
  void CrearLista();
  void CrearCasilla();
  void CrearBotonCalendario();
  // The control that shows the value in the current mode.
  QWidget* ControlInterior() const;
  void Disponer() override;
  void ElegirOpcion(int Indice);
  void ClickCasilla(bool Marcada);
  void AbrirCalendario();
  // The bound bar, when it is not reading a record, learns of a change.
  void MarcarModificacion();
  void SiguienteControl();
  void PintarCampo(bool Activo);
  void MostrarTexto();
  // Converts the text as on leaving; false when the value was refused.
  bool Convertir();
  // The conversion of Texto with this field's options.
  TResultadoConversion ConvertirPropio(const QString& Texto) const;
  void ComprobarNIF();
  void Vaciar();
  bool FiltrarTecla(QKeyEvent* Evento);
  bool EsEdicion() const { return FTipoEntrada == TeEdit || FTipoEntrada == TeFechaCalendar; }

  bool FHorasNegativas = false;
  TTipoEntrada FTipoEntrada = TeEdit;
  TTamano FTamano = TaNormal;
  TEntradaTipo FTipo = Texto;
  bool FMayusculas = false;
  int FTabladeOpciones = 0;
  int FEdicionWidth = 121;
  int FComboWidth = 145;
  QStringList FItems;
  bool FValorCero = false;
  SalidasFecha FSalidaFecha = TeNormal;
  bool FStopenCheck = false;
  bool FCeros = false;

  double FV = 0;
  int FVf = 0;
  TAlignment FAlineacion = taLeftJustify;

  bool TextoRechazado = false;  // entering keeps a refused text as it stands
  bool FCargando = false;
  // The opened list's row is being chosen with Enter: the choice keeps the
  // focus on the list.
  bool FEleccionConTecla = false;

  QCheckBox* FCasilla = nullptr;            // mode TeCheck
  QToolButton* FBotonCalendario = nullptr;  // mode TeFechaCalendar
};
