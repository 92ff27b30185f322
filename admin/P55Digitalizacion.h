#pragma once
// The digitisation dialog, "Parametrización de la Digitalización": the
// document-management sections, the document folder and this
// workstation's scanner. Opened from screen 55 it exchanges its values
// with that screen's carriers; opened from another screen (FichaOrigen)
// it starts from the loaded parameters and, with SoloEscaner, changes only
// the scanner settings. Its save writes records 3 and 35 of file 12 and
// the four scanning settings of the workstation.

#include <QStringList>

#include "admin/DialogoParametros.h"

class TEntrada;
class TRuta;

class TF55Digitalizacion : public TDialogoParametros {
  Q_OBJECT

 public:
  explicit TF55Digitalizacion(QWidget* Propietario = nullptr);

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

  // The screen that opened the dialog (0: the parameters screen).
  int FichaOrigen = 0;
  bool SoloEscaner = false;


  void Barra1OtrosProcesos() override;
  void LeerOpcionesDigitalizacion();
  void DevolverOpcionesDigitalizacion();
  // The chosen source's name: empty for none.
  QString NombreFuente() const;
  void FormClose() override;

 protected:
  void Devolver() override { DevolverOpcionesDigitalizacion(); }
  void PrimeraVez() override;

 private:
  bool DesdeOtraPantalla() const;
  QStringList fuentes;
};
