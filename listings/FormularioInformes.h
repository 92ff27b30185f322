#pragma once
// The window "Informes generados": the reports users design with the
// report generator, listed by code and description for the running
// program. A record bar over the in-memory dataset "InformesX" creates,
// renames and deletes them; "Listado" opens the report generator on the
// chosen one; the definitions file (listings/data/DefinicionesInformes.h)
// is written back whole before "Listado" and "Documento" and when the
// window closes.
//
// TFormularioInformes carries no fields of its own; Execute shows the
// modal window TVentanaInformes.

#include <QString>
#include <functional>

#include "controls/Formulario.h"

class QPushButton;
class TBarra;
class TClientDataSet;
class TEntrada;
class TTabla;

class TVentanaInformes : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaInformes(QWidget* Parent = nullptr);

  TBarra* Barra1 = nullptr;
  TTabla* Tabla1 = nullptr;
  TEntrada* Aplic = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* Nombre = nullptr;
  QPushButton* BotonListado = nullptr;
  QPushButton* BotonDocumento = nullptr;
  // The dataset and its slot in the application object; the report
  // generator finds the current definition in it while the window is open.
  TClientDataSet* FicheroGrid = nullptr;
  int NumeroFicGrid = 0;
  // The definitions file.
  QString Fichero;

  // The file written from the dataset, the filter on the running program
  // applied again; false after a message when it cannot be written.
  bool GrabarFichero();
  // The bar's exit of its first key and the filter on the running program.
  void FiltrarPrograma();
  void BotonListadoClick();
  void BotonDocumentoClick();
};

class TFormularioInformes {
 public:
  // Shows the window; true when it closed with the OK result, which none of
  // its controls sets.
  bool Execute(QWidget* Propietario = nullptr);
};

// The report generator opened on the report of that code; the listings
// install it when it is built (none: "Listado" says the option is not
// available).
using TGeneradorInformes = std::function<void(const QString& NumeroInforme)>;
TGeneradorInformes& GeneradorInformes();
