#pragma once
// The quick-button layout dialog "Parámetros de la Aplicación": for each of
// up to 20 places of the quick-button bar, which menu option it opens and
// which picture it shows. Rows beyond the screen's width are hidden and
// keep their values. On closing after a change it asks and stores the
// layout as the workstation's favourite lines (none when it equals the
// program's defaults), then reassigns the main window's bar.

#include <QList>

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"
#include "shell/Favoritos.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TBotonGrafico;
class TEntrada;
class TAplicacion;

class TVentanaParametros final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaParametros(QWidget* Parent = nullptr);

  // Rows 1-10, 11-15 and 16-20.
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* Panel1024 = nullptr;
  QGroupBox* Panel1280 = nullptr;
  TArreglo<TEntrada*, 1, 20> OpcionMenu;
  // The title of each row's option.
  TArreglo<QLabel*, 1, 20> Descripcion;
  TArreglo<TBotonGrafico*, 1, 20> Boton;
  TArreglo<TEntrada*, 1, 20> Grafico;
  // "Valores por defecto".
  QPushButton* BotonDefecto = nullptr;
  bool SehaCambiado = false;
  bool Personalizada = false;
  QString NombreFichero;

  // The picture a row's button shows ("NUE" + number; empty for none).
  QString Imagen(int Fila) const;
};

class TFormularioParametros {
 public:
  // Shows the dialog modally; false (it has no OK button).
  bool Execute(QWidget* Propietario = nullptr);

 private:
  void LeerDisposicionBotones(TVentanaParametros& Ventana);
  void PorDefecto(TVentanaParametros& Ventana, const QList<bool>& Rellenos, bool ConSOD);
  void Vaciar(TVentanaParametros& Ventana, int Fila);
  void PonerOpcion(TVentanaParametros& Ventana, int Fila, int Cod);
  void PonerGrafico(TVentanaParametros& Ventana, int Fila, int Numero);
  void SalidadelCampo(TVentanaParametros& Ventana, int Fila);
  void PulsarGrafico(TVentanaParametros& Ventana, int Fila);
  void BotonClick(TVentanaParametros& Ventana);
  void FormClose(TVentanaParametros& Ventana);

  TAplicacion* aplicacion = nullptr;
  QString programa;
  QList<TOpcionMenu> opciones;
};
