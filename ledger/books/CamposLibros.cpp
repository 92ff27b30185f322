/*
 * Builds the book screens' bars, date fields and look-ups from fixed recipes, so that one kind of
 * field reads the same file by the same key wherever it is used. A look-up passes the screen's
 * properties and a TConsultaLibro to ConsultaLibro, which writes the fixed values over the
 * screen's and creates the field. Both bar helpers end in AplicarBarraLibro.
 */
#include "ledger/books/CamposLibros.h"

#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"

void AplicarBarraLibro(TBarra* Barra, TControlDatos* CampoFoco, const QStringList& Funciones) {
  Barra->Aplicar({.Name = QStringLiteral("Barra1"),
                  .Botones = BotonesFunciones(Funciones),
                  .CampoFoco = CampoFoco,
                  .Construir = true});
}

void AplicarBarraListadosLibro(TBarra* Barra, TControlDatos* CampoFoco) {
  AplicarBarraLibro(
      Barra, CampoFoco,
      {QStringLiteral("BAR5*Listado por Pantalla"), QStringLiteral("BAR4*Listado por Impresora"),
       QStringLiteral("BAR6*Generación de Fichero PDF"), QStringLiteral("BAR17*Generación de Fichero Excel"),
       QStringLiteral("BAR29*Envío por Correo Electrónico")});
}

TEntrada* CampoFechaLibro(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                          int Top, int TituloEsp) {
  return new TEntrada(Pantalla, Padre,
                      {.Name = QLatin1String(Nombre),
                       .Left = Left,
                       .Top = Top,
                       .Barra = 1,
                       .Tipo = Fecha,
                       .Titulo = Titulo,
                       .TituloEsp = TituloEsp});
}

namespace {

// What a code-and-name look-up of the book screens always holds: its file,
// key column, the code's type and length and, where every screen gives the
// same, the field's name, caption and grid (null: the screen's own). It
// belongs to bar 1 unless the screen names another (Barra 0).
struct TConsultaLibro {
  // The calls below name these members in designated initialisers, which C++ accepts only in
  // declaration order, so moving a member can stop them compiling.
  const char* Nombre = nullptr;
  const char* Titulo = nullptr;
  int Fichero = 0;
  const char* Clave = "COD";
  const char* Grid = nullptr;
  TEntradaConsultaTipo Tipo = ecTexto;
  int Longitud = 0;
  bool Mayusculas = false;
  int Barra = 1;
};

// The properties come by value, so the screen's own copy stays untouched. Values set here win: a
// LongitudEdit or Tipo given by the screen is lost, while Left, Top and the widths pass through.
TEntradaConsulta* ConsultaLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p,
                                const TConsultaLibro& c) {
  if (c.Nombre) p.Name = QString::fromUtf8(c.Nombre);
  if (c.Titulo) p.Titulo = QString::fromUtf8(c.Titulo);
  // Zero keeps the bar the screen put in its properties; the default 1 replaces it, so a
  // subaccount asked for on bar 2 still lands on bar 1.
  if (c.Barra) p.Barra = c.Barra;
  p.FicheroSalida = c.Fichero;
  p.CampoEntrada1 = QLatin1String(c.Clave);
  p.CampoSalida1 = QStringLiteral("NOM");
  // Read as UTF-8 because the grid text may hold accented captions, as in "Código"; read as
  // Latin-1, the accented letter would become two characters.
  if (c.Grid) p.CamposGrid = QString::fromUtf8(c.Grid);
  p.Tipo = c.Tipo;
  p.LongitudEdit = c.Longitud;
  // Only ever switched on: a screen that asks for upper case itself keeps it even when the recipe
  // doesn't.
  if (c.Mayusculas) p.Mayusculas = true;
  return new TEntradaConsulta(Pantalla, Padre, p);
}

}  // namespace

TEntradaConsulta* CampoSubcuentaLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  p.CampoSubcuenta = true;
  p.Caracteres = QStringLiteral("0123456789");
  // The code stays text, the default Tipo; as a number, 12 digits could pass a 32-bit integer,
  // 999999999999 being above 2147483647.
  return ConsultaLibro(Pantalla, Padre, p, {.Fichero = 415, .Grid = "COD(92),NOM,NOMCOM,NIF", .Longitud = 12});
}

TEntradaConsulta* CampoActividadLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  return ConsultaLibro(Pantalla, Padre, p,
                       {.Nombre = "Actividad",
                        .Titulo = "Actividad",
                        .Fichero = 49,
                        .Grid = "COD(40/Código),NOM(400/Actividad)",
                        .Tipo = ecEntero,
                        .Longitud = 3});
}

TEntradaConsulta* CampoSerieLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  return ConsultaLibro(
      Pantalla, Padre, p,
      {.Nombre = "Serie", .Titulo = "Serie", .Fichero = 4, .Grid = "COD,NOM", .Longitud = 5, .Mayusculas = true});
}

TEntradaConsulta* CampoTerceroLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  return ConsultaLibro(
      Pantalla, Padre, p,
      {.Nombre = "Tercero", .Titulo = "Tercero", .Fichero = 71, .Grid = "COD(120),NOM", .Longitud = 14});
}

TEntradaConsulta* CampoPeriodoLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  return ConsultaLibro(Pantalla, Padre, p, {.Fichero = 20, .Grid = "COD,NOM", .Longitud = 5, .Mayusculas = true});
}

TEntradaConsulta* CampoPeriodoSeleccionLibro(TFormulario* Pantalla, const QString& Titulo, int Left, int Top,
                                             int TituloEsp) {
  // The form is passed twice, as the screen and as the parent widget, so the field sits on no
  // inner panel.
  return CampoPeriodoLibro(Pantalla, Pantalla,
                           {.Name = QStringLiteral("Periodo"),
                            .Left = Left,
                            .Top = Top,
                            .Titulo = Titulo,
                            .TituloEsp = TituloEsp,
                            .WidthEntrada = 60,
                            .WidthSalida = 250});
}

TEntradaConsulta* CampoGrupoLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  // No Grid is given, so CamposGrid stays as the screen set it.
  return ConsultaLibro(Pantalla, Padre, p, {.Fichero = 443, .Longitud = 3, .Mayusculas = true});
}

TEntradaConsulta* CampoCodigoLibro(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, int Fichero, int Left,
                                   int Top, const QString& Titulo, int Longitud, int TituloEsp) {
  return ConsultaLibro(
      Pantalla, Padre,
      {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Titulo = Titulo, .TituloEsp = TituloEsp},
      {.Fichero = Fichero, .Grid = "COD(70),NOM(300)", .Longitud = Longitud, .Mayusculas = true});
}

TEntradaConsulta* CampoSubgrupoLibro(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  // Its key is the group's code and its own number.
  p.CampoEntrada2 = QStringLiteral("SUB");
  // GRU goes into CampoEntrada1 beside the SUB set above, which ConsultaLibro leaves alone. With
  // Barra 0 and a null Grid, the bar and the grid columns are the screen's to supply.
  return ConsultaLibro(Pantalla, Padre, p,
                       {.Fichero = 447, .Clave = "GRU", .Tipo = ecEntero, .Longitud = 4, .Barra = 0});
}
