#pragma once
// The one-table maintenance screen: fields bound to one file through the
// record bar Barra1, the record grid Tabla1 under them, the listing
// Informe1 that the bar's outputs run, and the screens' shared show and
// close handlers (MostrarVentana, ConfirmarCierreVentana).
//
// A screen derives from TPantallaTabla and gives its descriptor to the
// base; the base names the window, sizes it and creates Barra1 (first in
// component order). The screen then creates its fields, bound to bar 1,
// and calls Completar with its key field and the field that takes the
// focus: the grid, the listing and the bar's properties follow, in that
// order. Last, the screen sets its own handlers and calls Loaded().
//
//   TF15::TF15(QWidget* Propietario)
//       : TPantallaTabla(Propietario, {.Nombre = "F15", .Titulo = "Conceptos",
//                                      .Fichero = 19, ...}) {
//     Entrada1 = CampoTextoLedger(this, ...);
//     Entrada2 = CampoTextoLedger(this, ...);
//     Completar(Entrada1, Entrada2);
//     Loaded();
//   }

#include "controls/Formulario.h"
#include "controls/Tabla.h"

#include <QList>
#include <QString>
#include <QStringList>

class TBarra;
class TControlDatos;
class TInforme;

struct TDescripcionPantallaTabla {
  // The window: object name ("F" and the screen number), caption, size.
  QString Nombre;
  QString Titulo;
  int Ancho = 560;
  int Alto = 440;
  // The file bar 1 keeps, and its buttons (BotonesMaestroLedger).
  int Fichero = 0;
  QStringList Botones;
  // The grid under the fields: its top, its width and its columns.
  int TopGrid = 110;
  int AnchoGrid = 530;
  QList<TColumna> Columnas;
  // The listing, on the same file: its title and its design lines.
  QString TituloListado;
  QStringList Diseno;
};

class TPantallaTabla : public TFormulario {
  Q_OBJECT

 public:
  TBarra* Barra1 = nullptr;
  TTabla* Tabla1 = nullptr;
  TInforme* Informe1 = nullptr;

 protected:
  TPantallaTabla(QWidget* Propietario, TDescripcionPantallaTabla Descripcion);

  // The grid, the listing and bar 1 on the file with its key field and
  // the field that takes the focus; the show and close handlers.
  void Completar(TControlDatos* CampoClave, TControlDatos* CampoFoco);

 private:
  TDescripcionPantallaTabla FDescripcion;
};
