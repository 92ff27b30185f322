#pragma once
// The favourites dialog "Configuración de Favoritos": assigns menu options
// to the 15 places of the ribbon's favourites tab. It reads the places as
// the ribbon does, lets a click on a place choose its option, restores the
// program's defaults, and on closing writes the workstation's favourite
// lines (nothing when nothing changed; none after restoring the defaults,
// so that the ribbon takes them from the catalogue again).

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"
#include "shell/Favoritos.h"

class QLabel;
class QToolButton;
class TAplicacion;

class TVentanaFavoritos final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaFavoritos(QWidget* Parent = nullptr);

  // The option code of each place (the look-up fields OpcionMenu1-20).
  TArreglo<int, 1, 20> OpcionMenu;
  // Each place's image (a click opens the look-up) and caption lines;
  // places 16 to 20 lie outside the window.
  TArreglo<QToolButton*, 1, 20> Image;
  TArreglo<QLabel*, 1, 20> Label_1;
  TArreglo<QLabel*, 1, 20> Label_2;
  // Restores the defaults.
  QToolButton* Boton = nullptr;
  bool SehaCambiado = false;
  bool Personalizada = false;

  // The icon an image shows ("PNG" + number; empty for none).
  static QString Recurso(const QToolButton* Imagen);
};

class TFormularioFavoritos {
 public:
  // Shows the dialog modally; the lines are written when it closes. A
  // settings file or menu that cannot be read raises.
  void Execute(QWidget* Propietario = nullptr);

 private:
  void LeerFavoritos(TVentanaFavoritos& Ventana);
  void FijarOpcion(TVentanaFavoritos& Ventana, int Sitio, int Cod);
  void VaciarSitio(TVentanaFavoritos& Ventana, int Sitio);
  void SalidadelCampo(TVentanaFavoritos& Ventana, int Sitio);
  void ImagenClick(TVentanaFavoritos& Ventana, int Sitio);
  void BotonClick(TVentanaFavoritos& Ventana);
  void FormClose(TVentanaFavoritos& Ventana);
  bool DesdeServicio() const;

  TAplicacion* aplicacion = nullptr;
  QList<TOpcionMenu> opciones;
};
