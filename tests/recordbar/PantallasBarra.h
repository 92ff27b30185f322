#pragma once
// Fixture screens of the record bar: one bar with a grid, and a master bar
// with a detail bar. Their bars count what the record cycle was asked to
// do, so the keys and buttons are tested before that cycle exists.

#include <QList>
#include <QStringList>

#include "controls/Entrada.h"
#include "controls/Formulario.h"
#include "controls/Tabla.h"
#include "recordbar/Barra.h"

class QTabWidget;
class TClientDataSet;
class TDataSource;

class TBarraObservada : public TBarra {
 public:
  using TBarra::TBarra;

  void NuevoMaestro(bool ColocarFoco) override { nuevos.append(ColocarFoco); }
  void NuevoDetalle(bool ColocarFoco) override { nuevosDetalle.append(ColocarFoco); }
  void BorradoDetalle() override { ++borradosDetalle; }
  void CrearBarraListados() override { ++listados; }
  void GenerarAyuda() override { ++ayudas; }

  int grabaciones = 0;
  QList<bool> borrados;  // the Confirmar of each delete
  QList<bool> nuevos;
  QList<bool> nuevosDetalle;
  int borradosDetalle = 0;
  int listados = 0;
  int ayudas = 0;
  QList<int> funciones;  // OnFuncion, in order

 protected:
  bool GrabarRegistro() override {
    ++grabaciones;
    return true;
  }
  bool BorrarRegistro(bool Confirmar) override {
    borrados.append(Confirmar);
    return true;
  }
};

// The values of a grid's first columns, row by row.
QList<QVariantList> FilasGrid(TTabla* Grid, int Columnas);

// The 36 lines of a master bar: save 1, delete 2, print 4, new 3; buttons
// 1 to 13 described.
QStringList BotonesMaestroPrueba();
// A detail bar: button 1 deletes the line, button 2 starts a new one.
QStringList BotonesDetallePrueba();

// "Barra1" on file 401 with the key Codigo, Nombre, and a grid of the rows
// of an in-memory dataset (COD, NOM); with ConDetalle also "Barra2"
// (Detalle1) with the line field Linea; with ConPaginas the fields lie on
// the second page of a page control.
class TPantallaBarra : public TFormulario {
 public:
  explicit TPantallaBarra(bool ConDetalle = false, bool ConPaginas = false);
  ~TPantallaBarra() override;

  TBarraObservada* Barra1 = nullptr;
  TBarraObservada* Barra2 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  TEntrada* Linea = nullptr;
  TTabla* Grid = nullptr;
  QTabWidget* Paginas = nullptr;
  TClientDataSet* Datos = nullptr;
  TDataSource* Fuente = nullptr;
};
