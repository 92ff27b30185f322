#pragma once
// The company selection window: the companies of the running program in
// the company registry (file 921), with an active / inactive / all filter,
// a type-ahead search on the sort column and keyboard navigation. Enter
// hands the chosen code back in BDLeida; Escape leaves it empty.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

#include "common/BusquedaTecleada.h"

class QStandardItemModel;
class QTableView;
class QTimer;
class QToolButton;
class QWidget;
class TAplicacion;

// One company row: DAT, EMP, CIF, POB, PRO, BAJ, ANOREN.
struct TFilaBD {
  QStringList Valores;
};

class TVentanaBD : public QDialog {
  Q_OBJECT
 public:
  enum TFiltroBD { Activas, NoActivas, ActivasNoActivas };
  TVentanaBD(const QString& Programa, bool NoVerNIF, bool NoVerPoblacion, bool NoVerProvincia,
             int NumeroUsuario, QVector<TFilaBD> Filas, TBusquedaTecleada::TReloj Reloj = {});

  QString BDLeida;
  void VisualizarBD(TFiltroBD Filtro);
  TFiltroBD Filtro() const { return filtro; }
  void Barra1Funcion(int Funcion);
  int ColumnaOrden() const { return orden; }
  int FilaActual() const;
  QString CodigoActual() const;
  int Filas() const;
  QTableView* TablaBD() const { return tabla; }
  QWidget* TableroLateral() const { return lateral; }
  const QString& CadenaCaracteres() const { return busqueda.Texto(); }
  void Timer1Timer() { busqueda.Limpiar(); }

 protected:
  bool eventFilter(QObject* Objeto, QEvent* Evento) override;

 private:
  void Rellenar();
  void Ordenar(int Columna);
  void IrA(int Fila);
  void Buscar(QChar Caracter);
  void ElegirEmpresa();

  QVector<TFilaBD> todas;
  QVector<TFilaBD> vistas;
  QStandardItemModel* modelo;
  QTableView* tabla;
  QWidget* lateral;
  QToolButton* botones[3] = {};
  QTimer* timer1;
  TBusquedaTecleada busqueda;
  TFiltroBD filtro = Activas;
  int orden = 0;
};

class TFormularioBD {
 public:
  explicit TFormularioBD(TAplicacion& Aplicacion) : aplicacion(Aplicacion) {}
  // The companies of the registry for the program number.
  static QVector<TFilaBD> LeerEmpresas(int Programa);
  bool Execute(QWidget* Padre = nullptr);
  QString BDLeida;

 private:
  TAplicacion& aplicacion;
};
