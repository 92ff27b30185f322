#pragma once
// Screen 150, "Lectura de ficheros N.R.C.": the bank's reply to a request
// of payment codes read into the work table "NRC150" (the "05" lines,
// tax/data/batch/GestionNRC.h); function 1 writes each valid code into the
// client company's return it belongs to, once the reply line matches that
// return, and lists the lines it did not load; function 16 shows the
// reply's error codes.

#include <QList>
#include <QString>
#include <functional>

#include "tax/batch/FormularioEmpresasClientes.h"
#include "tax/data/batch/GestionNRC.h"

class QToolButton;
class TEntrada;
class TEntradaConsulta;

class TF150 : public TFormularioEmpresasClientes {
  Q_OBJECT

 public:
  explicit TF150(QWidget* Propietario = nullptr);

  TEntrada* NombreFichero = nullptr;
  QToolButton* BotonFichero = nullptr;
  // The reply's error codes: system table 907, type 3000.
  TEntradaConsulta* TablaErrores = nullptr;
  // The line under the cursor.
  TEntrada* Codigo = nullptr;

  // The file chooser; the desktop's open dialog unless a test sets it.
  std::function<QString()> DialogoAbrir;

  // 11 reads the file, 1 loads the codes, 16 shows the error codes.
  void Barra1Funcion(int Funcion) override;
  void LeerFicheroRespuestaNRC();
  // Asks first; the number of codes written (-1 when the user said no).
  int IncorporarNRC();
  void BotonFicheroClick();
  // The lines of the work table in the order of their number.
  QList<TLineaRespuestaNRC> LineasTabla() const;

 protected:
  void PrimeraVez() override;
  QString ClaveLinea() const override;
};
