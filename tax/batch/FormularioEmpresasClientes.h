#pragma once
// The frame of the screens that work over all the client companies of the
// installation (payment-code requests and replies): selection fields and
// the functions of Barra1 above, the work table of the last reading shown
// read-only in Tabla1, and Barra2 with "Eliminar línea" below it. The work
// table is the table of Barra1 (registered with the application object
// through AsignarTemporalaBarra) and is released when the screen is freed.
// Every reading starts from an empty table.

#include <QList>
#include <QString>
#include <QStringList>

#include "controls/Formulario.h"
#include "controls/Tabla.h"

class TBarra;
class TClientDataSet;
class TControlDatos;
class TEntrada;

class TFormularioEmpresasClientes : public TFormulario {
  Q_OBJECT

 public:
  ~TFormularioEmpresasClientes() override;

  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TTabla* Tabla1 = nullptr;

  // The work table and its slot in the application object.
  TClientDataSet* FicheroTabla = nullptr;
  int NumFicheroTabla = 0;
  // The first activation has proposed the defaults.
  bool PrimerPaso = false;

  // Barra2's function 1: the line whose key the hidden key fields hold
  // (filled from the grid's row) leaves the work table.
  void Barra2Funcion(int Funcion);

  // The function icons of a bar with none of the four standard buttons:
  // function number and its "picture*hint".
  static QStringList BotonesFunciones(const QList<std::pair<int, QString>>& Iconos);

 protected:
  explicit TFormularioEmpresasClientes(QWidget* Propietario);

  // Builds the frame once the screen's selection fields exist: the bars,
  // the grid at Top with its columns, the work table (its name and field
  // list) and the hidden key fields (up to three, bound to
  // Barra1, in the table's key order), focus on Foco after a row click.
  void ConstruirMarco(const QStringList& BotonesBarra1, int Top, int Ancho, int Lineas,
                      const QList<TColumna>& Columnas, const QString& NombreTabla, const QString& Definicion,
                      const QList<TControlDatos*>& Claves, TControlDatos* Foco);
  // A hidden key field over column Campo.
  TEntrada* CampoClaveOculto(const char* Nombre, const char* Campo, bool Entero, int Longitud);

  // The key of the grid's current row into the hidden key fields.
  void CopiarClaveFila();
  // The work table emptied for a new reading.
  void VaciarTabla();
  // The grid shows the table again.
  void MostrarTabla();
  // The key of the line under the cursor as the work table takes it
  // (values joined by "ÿ"); empty when the hidden fields hold none.
  virtual QString ClaveLinea() const = 0;
  // The screen's own functions of Barra1.
  virtual void Barra1Funcion(int Funcion) = 0;

 private:
  void CerrarTabla();
  QList<TControlDatos*> FClaves;
};
