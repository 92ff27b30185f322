#pragma once
// The workstation settings dialog "Configuración del puesto de trabajo":
// printers, the outgoing mail account and the copy of every sent mail,
// listing options and logo, entry colours, a few switches, and the open
// company's name, address, tax identity and password as the company
// registry keeps them. Saving (the bar's function 1) rewrites the keys it
// manages in the workstation file "CONFIG", the installation file "INSTALL"
// and the program settings file, and applies them to the application
// object at once; Escape closes without saving.

#include <QString>
#include <QStringList>
#include <functional>

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TAplicacion;
class TBarra;
class TEntrada;

class TVentanaPuesto final : public TFormulario {
  Q_OBJECT

 public:
  explicit TVentanaPuesto(QWidget* Parent = nullptr);
  void Loaded() override;

  TBarra* Barra1 = nullptr;

  // "Datos instalación".
  QGroupBox* GrupoInstalacion = nullptr;
  TEntrada* Empresa = nullptr;
  TEntrada* Direccion = nullptr;
  TEntrada* Postal = nullptr;
  TEntrada* Poblacion = nullptr;
  TEntrada* Provincia = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Contrasena = nullptr;
  TEntrada* OpenOffice = nullptr;
  TEntrada* Uploader = nullptr;

  // "Impresora".
  QGroupBox* GrupoImpresora = nullptr;
  TEntrada* ImpGrafica = nullptr;
  TEntrada* ImpListados = nullptr;
  TEntrada* ImpMatricial = nullptr;

  // "Otros parámetros".
  QGroupBox* GrupoOtros = nullptr;
  TEntrada* MenuClasico = nullptr;
  TEntrada* NoActualizar = nullptr;
  TEntrada* Favoritos = nullptr;

  // "Personalización": the colour check and the three colour boxes.
  QGroupBox* GrupoPersonalizacion = nullptr;
  TEntrada* FormatoColor = nullptr;
  QToolButton* BotonColorEntrada = nullptr;
  QToolButton* BotonColorGridActivo = nullptr;
  QToolButton* BotonColorGridNoActivo = nullptr;

  // "Opciones de informes": the six listing checks in their stored order.
  QGroupBox* GrupoInformes = nullptr;
  TArreglo<TEntrada*, 1, 6> OpcionListado;
  TEntrada* Margen = nullptr;
  QGroupBox* MarcoLogo = nullptr;
  QToolButton* ImagenLogo = nullptr;
  QAction* Borrargrfico1 = nullptr;
  TEntrada* PDFReader = nullptr;

  // "Parámetros e-mail".
  QGroupBox* GrupoCorreo = nullptr;
  TEntrada* ServidorCorreo = nullptr;
  TEntrada* OrigenSMTP = nullptr;
  TEntrada* PasswordSMTP = nullptr;
  TEntrada* CopiaCorreo = nullptr;
  TEntrada* CopiaEmail = nullptr;
  TEntrada* CopiaAsunto = nullptr;
  QPushButton* BotonNominas = nullptr;
  // Shown only for the provider "Personalizado".
  QWidget* PanelPersonalizado = nullptr;
  TEntrada* ServidorSMTP = nullptr;
  TEntrada* UsuarioSMTP = nullptr;
  TEntrada* PuertoSMTP = nullptr;
  TEntrada* SeguroSSL = nullptr;
  TEntrada* Autentificada = nullptr;

  // Shows or hides the custom mail fields, growing the mail group and the
  // window to make room.
  void MostrarPersonalizado(bool Mostrar);
};

class TFormularioPuesto {
 public:
  TFormularioPuesto();

  // Builds, shows modally and frees the window.
  void Execute(QWidget* Propietario = nullptr);

  // The dialogs the window opens; tests replace them. The colour dialog
  // answers false when left without a choice; the picture dialog answers
  // the chosen file or "".
  std::function<bool(TColor& Color)> DialogoColor;
  std::function<QString()> DialogoLogo;
  // The password prompt (TFormularioContrasena): true when confirmed.
  std::function<bool(const QString& Contrasena, int Tipo)> PedirContrasena;

  // Working state: the company password when the window opened and the
  // first 50 printers of the workstation.
  QString ClaveAnterior;
  QStringList Impresoras;

  // The keys of the workstation file the dialog manages (each save removes
  // them all before writing the ones set), for a program code.
  static QStringList ClavesPuesto(const QString& Programa);
  // The prefix of the mail-copy keys of the installation file.
  static QString PrefijoCopia(const TAplicacion& a);

  // The entry's default colours.
  static constexpr TColor kColorEntrada = 15069695;
  static constexpr TColor kColorGridActivo = 11657725;
  static constexpr TColor kColorGridNoActivo = 11590609;

 private:
  void FormActivate(TVentanaPuesto& v);
  void LeerPuesto(TVentanaPuesto& v);
  void LeerEmpresa(TVentanaPuesto& v);
  void ServidorCorreoSalidaconCambio(TVentanaPuesto& v);
  void MargenSalidaconCambio(TVentanaPuesto& v);
  void ImpGraficaSalidaconCambio(TVentanaPuesto& v);
  void ContrasenaSalidaconCambio(TVentanaPuesto& v);
  void BotonColorClick(TVentanaPuesto& v, int Cual);
  void ImagenLogoClick(TVentanaPuesto& v);
  void Borrargrfico1Click(TVentanaPuesto& v);
  void Barra1Funcion(TVentanaPuesto& v, int Funcion);
  void BotonNominasClick(TVentanaPuesto& v);

  // Saving: false when nothing could be saved (the reason was shown).
  bool Grabar(TVentanaPuesto& v);
  void GrabarLogo(TVentanaPuesto& v);
  bool GrabarPuesto(TVentanaPuesto& v);
  void GrabarCopia(TVentanaPuesto& v);
  void GrabarEmpresa(TVentanaPuesto& v);

  void PintarColor(QToolButton* Boton, TColor Color);
  QString FicheroLocal(const QString& Nombre) const;
  QString NombreImpresora(int Numero) const;
  int NumeroImpresora(const QString& Nombre) const;

  TAplicacion* a = nullptr;
  // The colours of the three boxes, in their order.
  TColor colores[3] = {kColorEntrada, kColorGridActivo, kColorGridNoActivo};
  // The picture chosen in the logo frame since the window opened.
  QString logoElegido;
};
