#pragma once
// A framed group panel with a coloured title strip along its top.

#include <QFrame>

#include "controls/Alinear.h"
#include "controls/Formulario.h"

class QLabel;

struct PropiedadesPanelVZK {
  QString Name{};
  int Left = 0;
  int Top = 0;
  int Width = 185;
  int Height = 41;
  TAlign Align = alNone;
  bool Visible = true;
  QString Titulo = QStringLiteral("Panel");
};

class TPanelVZK : public QFrame, public TComponente {
  Q_OBJECT

 public:
  TPanelVZK(TFormulario* Owner, QWidget* Parent, const PropiedadesPanelVZK& Propiedades = {});
  void Aplicar(const PropiedadesPanelVZK& Propiedades);

  QString Titulo() const { return FTitulo; }
  void setTitulo(const QString& Valor);
  // Writing the width also sizes the title strip (12 narrower).
  int Width() const { return width(); }
  void setWidth(int Valor);

  TAlign Align() const { return AlignDe(this); }
  void setAlign(TAlign Valor) { EstablecerAlign(this, Valor); }

  QLabel* EtiquetaTitulo() const { return FEtiquetaTitulo; }

 private:
  QLabel* FEtiquetaTitulo = nullptr;
  QString FTitulo;
};
