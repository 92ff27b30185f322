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

#include "common/BancosExtranjeros.h"
#include "controls/CampoTitulado.h"

class QLineEdit;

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

class TIban : public TCampoTitulado {
  Q_OBJECT

 public:
  TIban(TFormulario* Owner, QWidget* Parent, const PropiedadesIban& Propiedades = {});
  ~TIban() override;

  void Aplicar(const PropiedadesIban& Propiedades);

  // ---- Published properties ----
  using TCampoTitulado::CentrarTitulo;
  using TCampoTitulado::setCentrarTitulo;
  // The stored account: what was typed, without blanks.
  void setText(const QString& Valor);
  using TCampoTitulado::setLongitudEdit;
  int EdicionWidth() const { return FEdicionWidth; }
  void setEdicionWidth(int Valor);
  int SalidaWidth() const { return FSalidaWidth; }
  void setSalidaWidth(int Valor);
  TTamano Tamano() const { return FTamano; }
  void setTamano(TTamano Valor);
  using TCampoTitulado::EtiquetaColor;
  using TCampoTitulado::EtiquetaNegrita;
  using TCampoTitulado::Posicionar;
  using TCampoTitulado::setEtiquetaColor;
  using TCampoTitulado::setEtiquetaNegrita;
  using TCampoTitulado::setPosicionar;

  // ---- Public members ----
  QVariant Valor() const override;
  void setValor(const QVariant& Valor) override;
  // The countries of foreign IBANs.
  const QList<TBanco>& BancosExtranjeros() const { return TablaBancosExtranjeros(); }
  // A foreign IBAN checked for its country and length.
  bool ValidarIBANExtrajero(const QString& Texto, QString& TextoSalida) const;

  void Foco() override;
  TClaseControlDatos ClaseControl() const override { return ccIban; }
  void Pintar();

  void DoEnter() override;
  void DoExit() override;

  // ---- Events ----
  TNotifyEvent OnAntesdeLeer;

  // ---- Inner controls ----
  QLineEdit* Salida = nullptr;

 private:
  // Shows Text and, unless SoloMostrar, checks it; a refused text empties
  // the field and focuses it again.
  void MostrarYComprobar(bool SoloMostrar);
  void Vaciar();
  void Mostrar(const QString& Edicion, const QString& Salida);
  bool SoloMostrar() const;
  void Disponer() override;
  void PintarCampos(bool Activo);
  int Alto() const;

  int FEdicionWidth = 185;
  int FSalidaWidth = 135;
  TTamano FTamano = TaNormal;
  QString FMostradoAlEntrar;
};
