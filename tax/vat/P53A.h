#pragma once
// The import window of screen 53, "Importación Modelo 340": one book of the
// open return filled from a workbook (.xlsx) or a text file of
// ";"-terminated fields. The lines replace the book's lines in the
// screen's buffer, unsaved until the return is saved; the records left
// out are listed as incidents.

#include <functional>

#include "controls/Formulario.h"

class QGroupBox;
class QToolButton;
class TBarra;
class TEntrada;
class TInforme;
class TF53;

class TF53A : public TFormulario {
  Q_OBJECT

 public:
  explicit TF53A(TF53* Modelo340, QWidget* Propietario = nullptr);
  ~TF53A() override;

  TBarra* Barra1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  TEntrada* TipoImportacion = nullptr;
  TEntrada* NombreFIchero = nullptr;
  QToolButton* BotonFicheros = nullptr;
  TEntrada* TipoDato = nullptr;
  QGroupBox* GrupoExcel = nullptr;
  TEntrada* HojaImportar = nullptr;
  TEntrada* Lineadatos1 = nullptr;
  TEntrada* UltimaLinea = nullptr;
  TInforme* Informe1 = nullptr;
  // The file filter the chooser offers.
  QString Filtro;
  // The file chooser; a test sets its answer.
  std::function<QString(const QString& Filtro)> DialogoFichero;

  void TipoImportacionChange();
  void AjustarTipoImportacion();
  void BotonFicherosClick();
  void NombreFIcheroSalidaconCambio();
  void Barra1Funcion(int Funcion);

 protected:
  void PrimeraVez() override;

 private:
  void Importar();
  TF53* modelo;
  QStringList hojas;
};
