#pragma once
// The database information window "Información de la Base de Datos": the
// program's data files (those its file catalogue marks visible and not
// temporary) with the number of records of each, and the export of the
// file chosen in the grid to a spreadsheet (F1, "Exportar fichero"): its
// column names in row 2, one row per record from row 3.

#include <QHash>
#include <QString>

#include "controls/Formulario.h"

class TAplicacion;
class TBarra;
class TEntrada;
class TTabla;

class TVentanaInformacion final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaInformacion(QWidget* Parent = nullptr);

  TBarra* Barra1 = nullptr;
  // The file number of the row chosen (hidden): the bar's key.
  TEntrada* Codigo = nullptr;
  TTabla* Tabla1 = nullptr;

  // The third column's text: the number of records of the file whose
  // number it holds, counted the first time its row is drawn.
  void Tabla1Escritura(QString& ValorColumna);
  void Barra1Funcion(int Funcion);

 private:
  QHash<int, QString> contados;
};

class TFormularioInformacion {
 public:
  // Sizes the window, hands the program's file catalogue to its bar, shows
  // it modally and releases the catalogue when it closes.
  void Execute(QWidget* Propietario = nullptr);

  // The number of records of data file Fichero on the engine of the open
  // company: the table's count on the local engine, "SELECT COUNT(*)" on
  // Firebird and SQL Server, 0 on any other engine kind. A file that was
  // not open before is closed again, so that counting leaves the file
  // slots as they were. Engine errors reach the caller.
  static qlonglong NumeroRegistros(TAplicacion& a, int Fichero);

  // The records of data file Fichero written to a new spreadsheet, which
  // is then shown: "Times New Roman" 10, blue, bold and underlined on rows
  // 1 and 2, the column names in row 2, one row per record in key order
  // from row 3, and each column as wide as its longest text. False, with
  // the reason shown, when nothing was written (no file chosen, 27 columns
  // or more, a file that cannot be opened). A file that was not open
  // before is closed again.
  static bool ExportarFichero(TAplicacion& a, int Fichero);
};
