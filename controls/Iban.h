#pragma once
// The bank-account field: a title, an edit box for the account and, to its
// right, a read-only box naming the bank (a Spanish account) or the country
// (a foreign IBAN). A Spanish IBAN, a bare 20-digit account code (shown in
// its IBAN form) or a foreign IBAN may be typed; the field checks it when
// it is left and shows it in groups of four. It may be bound to a record
// bar by the bar's number and a column of the bar's file.
//
// Sizes, title colours and title positions are those of the typed input
// field (TaNormal is the standard size, aeNormal the blue title).

#include <QColor>
#include <QWidget>
#include <bitset>

#include "common/BancosExtranjeros.h"
#include "controls/ControlCompuesto.h"
#include "controls/ControlDatos.h"
#include "controls/ConversionesEntrada.h"
#include "controls/Formulario.h"

class QLabel;
class QLineEdit;
class TEditVZK;
class TValidadorCampo;

// The published properties, with their values at creation, in the order a
// screen sets them.
struct PropiedadesIban {
  QString Name{};
  int Left = 0;
  int Top = 0;
  int Barra = 0;
  QString Field{};
  TiposdeAcceso TipodeBarra = Maestro;
  QString Titulo = QStringLiteral("IBAN");
  TTituloPos TituloPos = TTituloPos::Izquierda;
  int TituloEsp = 40;
  bool CentrarTitulo = false;
  QString Text{};
  int LongitudEdit = 24;
  int EdicionWidth = 185;
  int SalidaWidth = 135;
  TTamano Tamano = TaNormal;
  ColoresEtiqueta EtiquetaColor = aeNormal;
  bool EtiquetaNegrita = false;
  QString Caracteres{};
  bool Obligatorio = false;
  bool NoGrabar = false;
  bool UltimoDetalle = false;
  bool Enabled = true;
  bool Visible = true;
};

class TIban : public QWidget, public TComponente, public TControlDatos, public TControlCompuesto {
  Q_OBJECT

 public:
  TIban(TFormulario* Owner, QWidget* Parent, const PropiedadesIban& Propiedades = {});
  ~TIban() override;

  void Aplicar(const PropiedadesIban& Propiedades);

  // ---- Published properties ----
  int Barra() const override { return FBarra; }
  void setBarra(int Valor) { FBarra = Valor; }
  QString Field() const override { return FField; }
  void setField(const QString& Valor) { FField = Valor; }
  TiposdeAcceso TipodeBarra() const override { return FTipodeBarra; }
  void setTipodeBarra(TiposdeAcceso Valor) { FTipodeBarra = Valor; }
  QString Titulo() const { return FTitulo; }
  void setTitulo(const QString& Valor);
  TTituloPos TituloPos() const { return FTituloPos; }
  void setTituloPos(TTituloPos Valor);
  int TituloEsp() const { return FTituloEsp; }
  void setTituloEsp(int Valor);
  bool CentrarTitulo() const { return FCentrarTitulo; }
  void setCentrarTitulo(bool Valor);
  // The stored account: what was typed, without blanks.
  QString Text() const override { return FText; }
  void setText(const QString& Valor);
  int LongitudEdit() const { return FLongitudEdit; }
  void setLongitudEdit(int Valor);
  int EdicionWidth() const { return FEdicionWidth; }
  void setEdicionWidth(int Valor);
  int SalidaWidth() const { return FSalidaWidth; }
  void setSalidaWidth(int Valor);
  TTamano Tamano() const { return FTamano; }
  void setTamano(TTamano Valor);
  ColoresEtiqueta EtiquetaColor() const { return FEtiquetaColor; }
  void setEtiquetaColor(ColoresEtiqueta Valor);
  bool EtiquetaNegrita() const { return FEtiquetaNegrita; }
  void setEtiquetaNegrita(bool Valor);
  QString Caracteres() const { return FCaracteres; }
  void setCaracteres(const QString& Valor);
  bool Obligatorio() const override { return FObligatorio; }
  void setObligatorio(bool Valor) { FObligatorio = Valor; }
  bool NoGrabar() const override { return FNoGrabar; }
  void setNoGrabar(bool Valor) { FNoGrabar = Valor; }
  bool UltimoDetalle() const override { return FUltimoDetalle; }
  void setUltimoDetalle(bool Valor) { FUltimoDetalle = Valor; }
  int Posicionar() const { return FPosicionar; }
  void setPosicionar(int Valor);

  // ---- Public members ----
  QVariant Valor() const override;
  void setValor(const QVariant& Valor) override;
  // The countries of foreign IBANs.
  const QList<TBanco>& BancosExtranjeros() const { return TablaBancosExtranjeros(); }
  // A foreign IBAN checked for its country and length.
  bool ValidarIBANExtrajero(const QString& Texto, QString& TextoSalida) const;

  void Foco() override;
  QWidget* Control() override { return this; }
  TClaseControlDatos ClaseControl() const override { return ccIban; }
  void Pintar();

  void DoEnter() override;
  void DoExit() override;

  // ---- Events ----
  TNotifyEvent OnExit;
  TNotifyEvent OnChange;
  TNotifyEvent OnTexto;
  TNotifyEvent OnSalidaconCambio;
  TNotifyEvent OnAntesdeLeer;
  TNotifyEvent OnCambio;
  TNotifyEvent OnSalida;

  // ---- Inner controls ----
  QLabel* Etiqueta = nullptr;
  TEditVZK* Edicion = nullptr;
  QLineEdit* Salida = nullptr;

  bool Cambiado() const { return FCambiado; }

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  // Shows Text and, unless SoloMostrar, checks it; a refused text empties
  // the field and focuses it again.
  void MostrarYComprobar(bool SoloMostrar);
  void Vaciar();
  void Mostrar(const QString& Edicion, const QString& Salida);
  bool SoloMostrar() const;
  void Disponer();
  void PintarEtiqueta(bool Activa);
  void PintarCampos(bool Activo);
  int Alto() const;

  int FBarra = 0;
  QString FField;
  TiposdeAcceso FTipodeBarra = Maestro;
  QString FTitulo = QStringLiteral("IBAN");
  TTituloPos FTituloPos = TTituloPos::Izquierda;
  int FTituloEsp = 40;
  bool FCentrarTitulo = false;
  QString FText;
  int FLongitudEdit = 24;
  int FEdicionWidth = 185;
  int FSalidaWidth = 135;
  TTamano FTamano = TaNormal;
  ColoresEtiqueta FEtiquetaColor = aeNormal;
  bool FEtiquetaNegrita = false;
  QString FCaracteres;
  bool FObligatorio = false;
  bool FNoGrabar = false;
  bool FUltimoDetalle = false;
  int FPosicionar = 0;

  QColor ColorLabelNormal{0, 0, 128};
  QColor ColorLabelActiva{0, 0, 0};
  QColor ColorFontNormal{0, 0, 0};
  QColor ColorFontActivo{0, 0, 0};
  QColor ColorCampoNormal{255, 241, 229};
  QColor ColorCampoActivo{255, 255, 255};

  TValidadorCampo* FValidador = nullptr;
  std::bitset<256> Permitidos;
  bool CambiodeClave = false;
  bool FCambiado = false;
  int FEntradas = 0;
  QString FMostradoAlEntrar;
};
