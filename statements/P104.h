#pragma once
// Screen 104 "Definición de libros oficiales": the account lists of every
// line of the 2007-chart statements, their cooperative variants and the
// notes annexes (kinds 13 to 34, 50, 60 and 70 of file 9), laid out from
// the line catalogue: one family tab per statement family, a statement tab
// per kind, a field per line named prefix + NUM. Every kind is loaded at
// the first activation and saved together by function 1, which then checks
// the balance sheets for groups that two lines both take; function 5
// restores the defaults of the tab in view. Opened by a statement screen
// (NumeroPaso), it shows that statement's tab alone; otherwise the family
// of the company's book format.

#include <QHash>
#include <QList>

#include "controls/Formulario.h"

class QScrollArea;
class QTabWidget;
class QWidget;
class TBarra;
class TEntrada;
class TBotonGrafico;

class TF104 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF104(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  QScrollArea* Contenedor = nullptr;
  QTabWidget* CuadernoPrincipal = nullptr;
  // The seven family notebooks by name ("CuadernoPymes" ...).
  QHash<QString, QTabWidget*> Cuadernos;
  // The breakdown buttons in creation order.
  QList<TBotonGrafico*> Botones;

  // The line field of a name (prefix + NUM); null for none.
  TEntrada* Campo(const QString& Nombre) const { return campos_.value(Nombre); }
  TEntrada* Campo(int Tipo, int Numero) const;
  // Every line field, in the loading order of the kinds.
  const QList<TEntrada*>& Campos() const { return lista_; }
  // A family or statement tab page by name; null for none.
  QWidget* Pagina(const QString& Nombre) const { return paginas_.value(Nombre); }
  // Whether a page's tab is shown in its notebook (hidden by the opening
  // of a statement screen, or by the book format for the family tabs).
  bool PaginaMostrada(const QString& Nombre) const;
  // The kind of the statement tab in view; 0 when no tab is shown.
  int TipoEnVista() const;

  void Barra1Funcion(int Funcion);
  void CargarDefiniciones();
  // Stores every kind; false (and the engine's message shown) when the
  // save failed and the previous definitions stay.
  bool GrabarDefiniciones();
  void CargarDefectos();
  // The checks of the balance sheets, over the rows just saved.
  void ComprobarBalancePyme();
  void ComprobarBalanceAbreviado();
  void ComprobarBalanceNormal();
  void ComprobarBalanceAbrevCooperativa();
  void ComprobarBalancePymCooperativa();
  void ComprobarBalanceNorCooperativa();

  void BotonBalancePyme1Click(QObject* Sender);
  void BotonPyGPymesClick(QObject* Sender);
  void BotonAbreviado1Click(QObject* Sender);
  void BotonPyGAbreviadaClick(QObject* Sender);
  void BotonNormalClick(QObject* Sender);

  void CuadernoPrincipalChange();
  void CuadernoChange(QTabWidget* Cuaderno);

 protected:
  void PrimeraVez() override;
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;
  void resizeEvent(QResizeEvent* Evento) override;

 private:
  QTabWidget* Cuaderno(const char* Nombre) const;
  void ElegirPestanas();
  void Desglose(int Tipo, QObject* Sender);
  void Comprobar(int Tipo);
  void ArribaDelTodo();
  void Enfocar(const QString& Nombre);
  QHash<QString, TEntrada*> campos_;
  QList<TEntrada*> lista_;
  QHash<QString, QWidget*> paginas_;
  int paso_ = 0;
};
