/*
 * Builds and shows the modal window that edits the tax identity file through a record bar. The
 * constructor creates the bar bare, then the fields and the grid, and only then hands the bar its
 * options, because these point at those controls. Execute keeps the window as a local variable,
 * gives its bar the application object, initialises the bar and runs the window until it closes.
 * The fields take part in the bar's work through their bar number and field name.
 */
#include "admin/FormularioNIF.h"

#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "platform/db/ConjuntoDatos.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "recordbar/NIFPostal.h"

namespace {

constexpr int kFicheroNIF = 45001;

// Save, delete and new record: buttons 1 to 3, F1 to F3.
QStringList BotonesNIF() {
  // Four slots for three functions: the third holds 0, so New, function 3, stands in the fourth.
  // The texts follow the order save, delete, new, with no entry for the empty slot.
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
                            {QStringLiteral("Diskette*Grabar Registro"), QStringLiteral("Borrado*Borrar Registro"),
                             QStringLiteral("Nuevo*Nuevo Registro")});
}

TEntrada* CampoTexto(TFormulario* f, const QString& Nombre, const QString& Campo, const QString& Titulo, int Top,
                     int Longitud, int Ancho, bool Obligatorio = false) {
  // The left edge of 10 and the title space of 110 are those of the other visible fields too, so
  // that the boxes line up. Of the callers, only the fiscal name asks for Obligatorio.
  return new TEntrada(f, f,
                      {.Name = Nombre, .Left = 10, .Top = Top, .Barra = 1, .Field = Campo, .LongitudEdit = Longitud,
                       .Mayusculas = true, .Obligatorio = Obligatorio, .Titulo = Titulo, .TituloEsp = 110,
                       .EdicionWidth = Ancho});
}

}  // namespace

TVentanaNIF::TVentanaNIF(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaNIF"));
  setWindowTitle(QStringLiteral("N.I.F."));
  resize(640, 560);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  NIF = new TEntrada(this, this,
                     {.Name = QStringLiteral("NIF"), .Left = 10, .Top = 50, .Barra = 1, .Field = QStringLiteral("NIF"),
                      .Tipo = TEntradaTipo::NIF, .LongitudEdit = 14, .Mayusculas = true,
                      .Titulo = QStringLiteral("N.I.F."), .TituloEsp = 110, .EdicionWidth = 120});
  NombreFiscal = CampoTexto(this, QStringLiteral("NombreFiscal"), QStringLiteral("NOMFIS"), QStringLiteral("Nombre"),
                            78, 40, 330, true);
  NombreComercial = CampoTexto(this, QStringLiteral("NombreComercial"), QStringLiteral("NOMCOM"),
                               QStringLiteral("Nombre Comercial"), 106, 40, 330);
  Direccion = CampoTexto(this, QStringLiteral("Direccion"), QStringLiteral("DIR"), QStringLiteral("Domicilio"), 134,
                         40, 330);
  Postal = new TEntrada(this, this,
                        {.Name = QStringLiteral("Postal"), .Left = 10, .Top = 162, .Barra = 1, .Ceros = true,
                         .Field = QStringLiteral("POS"), .Tipo = Entero, .LongitudEdit = 5,
                         .Titulo = QStringLiteral("C. Postal"), .TituloEsp = 110, .EdicionWidth = 60});
  Poblacion = CampoTexto(this, QStringLiteral("Poblacion"), QStringLiteral("POB"), QStringLiteral("Población"), 190,
                         30, 250);
  Provincia = CampoTexto(this, QStringLiteral("Provincia"), QStringLiteral("PRO"), QStringLiteral("Provincia"), 218,
                         30, 250);
  Pais = CampoPais(this, this,
                   {.Name = QStringLiteral("Pais"),
                    .Left = 10,
                    .Top = 246,
                    .Barra = 1,
                    .Field = QStringLiteral("PAI"),
                    .CamposGrid = QStringLiteral("PAIFIS(50/País),NOM(250/Nombre)"),
                    .Titulo = QStringLiteral("País"),
                    .TituloEsp = 110,
                    .WidthEntrada = 40});
  Telefono = new TEntrada(this, this,
                          {.Name = QStringLiteral("Telefono"), .Left = 10, .Top = 274, .Barra = 1,
                           .Field = QStringLiteral("TEL"), .LongitudEdit = 30, .Titulo = QStringLiteral("Teléfono"),
                           .Visible = false});
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 282, .Width = 620, .Lineas = 10});
  // The five widths add up to 600, which leaves 20 of the grid's 620.
  Tabla1->setColumns({{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 90, Qt::AlignLeft},
                      {QStringLiteral("NOMFIS"), QStringLiteral("Nombre"), 180, Qt::AlignLeft},
                      {QStringLiteral("NOMCOM"), QStringLiteral("Nombre comercial"), 130, Qt::AlignLeft},
                      {QStringLiteral("POB"), QStringLiteral("Población"), 110, Qt::AlignLeft},
                      {QStringLiteral("PRO"), QStringLiteral("Provincia"), 90, Qt::AlignLeft}});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = kFicheroNIF,
                   .Botones = BotonesNIF(),
                   .Grid = Tabla1,
                   .CampoClavePrimera = NIF,
                   .CampoFoco = NombreFiscal,
                   .Construir = true});
  ConectarNIFPostal({.Postal = Postal, .Poblacion = Poblacion, .Provincia = Provincia, .Mayusculas = true});
  // Closing asks before unsaved changes are lost; the window itself is
  // freed by the one that shows it.
  OnClose = [](QObject* Sender, TCloseAction& Action) {
    // Called first, because it may change the action. Only caFree is then replaced: the window is
    // a local variable of Execute, so freeing it here would destroy it a second time when Execute
    // returns. Other actions pass through as they came.
    ConfirmarCierreVentana(Sender, Action);
    if (Action == caFree) Action = caHide;
  };
  Loaded();
}

void TFormularioNIF::Execute(QWidget* Propietario) {
  TVentanaNIF v(Propietario);
  TAplicacion* a = ObtenerAplicacion();
  // Only the height follows the display: the width stays at the constructor's 640, and a height of
  // 0 or less leaves the window as built.
  if (const int alto = AlturaVentana(1, false); alto > 0) v.resize(v.width(), alto);
  if (a) {
    a->PintarCampos(&v);
    // Set before Inicializar, so that the bar has its application object when it starts. Without
    // an application object both calls are skipped and the window still opens.
    v.Barra1->setAplicacion(a);
  }
  try {
    // A failure of either kind is shown to the user and goes no further: the focus is still placed
    // and the window still opens.
    v.Barra1->Inicializar(false, false);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje(), QString());
  } catch (const EDatabaseError& e) {
    MensajeAviso(e.Mensaje, QString());
  }
  v.Barra1->SituarFoco();
  v.exec();
}
