#pragma once
// The digitisation dialog, "Parametrización de la Digitalización": the
// document-management sections, the document folder and this
// workstation's scanner. Opened from screen 55 it exchanges its values
// with that screen's carriers; opened from another screen (FichaOrigen)
// it starts from the loaded parameters and, with SoloEscaner, changes only
// the scanner settings. Its save writes records 3 and 35 of file 12 and
// the four scanning settings of the workstation.

#include <QStringList>

#include "controls/Formulario.h"

class TBarra;
class TEntrada;
class TF55;
class TRuta;

class TF55Digitalizacion : public TFormulario {
  Q_OBJECT

 public:
  explicit TF55Digitalizacion(QWidget* Propietario = nullptr);

  TBarra* Barra1 = nullptr;
  TEntrada* Codigo = nullptr;
  TEntrada* EmpresasDig = nullptr;
  TEntrada* AsientosDig = nullptr;
  TEntrada* EmitidasDig = nullptr;
  TEntrada* RecibidasDig = nullptr;
  TEntrada* TesoreriaDig = nullptr;
  TRuta* RutaDocumentos = nullptr;
  TEntrada* Escaner = nullptr;
  TEntrada* VentanaConfig = nullptr;
  TRuta* RutaImportacion = nullptr;
  TEntrada* NombreEscaner = nullptr;

  bool SehaGrabado = false;
  // The screen that opened the dialog (0: the parameters screen).
  int FichaOrigen = 0;
  bool SoloEscaner = false;

  // Shown modally; the dialog frees itself on close.
  int Execute();

  void Barra1DespuesdeLeer();
  void Barra1OtrosProcesos();
  void LeerOpcionesDigitalizacion();
  void DevolverOpcionesDigitalizacion();
  // The chosen source's name: empty for none.
  QString NombreFuente() const;
  void FormClose();

 protected:
  void PrimeraVez() override;

 private:
  TF55* Parametros() const;
  bool DesdeOtraPantalla() const;
  QStringList fuentes;
  bool reducido = false;
};
