/*
 * Edits twenty quick-access rows, each pairing a menu option with a picture number. Execute loads
 * the option list, LeerDisposicionBotones fills the rows from the stored lines, and PorDefecto
 * completes the rows those lines left open. Edits then arrive through SalidadelCampo,
 * PulsarGrafico and BotonClick, which set two flags that FormClose reads: SehaCambiado for whether
 * there is anything to save, and Personalizada for whether rows are written or the old keys are
 * just removed.
 */
#include "shell/FormularioParametros.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include "app/Aplicacion.h"
#include "app/VentanaPrincipal.h"
#include "common/Mensajes.h"
#include "controls/BotonGrafico.h"
#include "controls/EjecutarManejador.h"
#include "controls/Entrada.h"
#include "controls/IconosRapidos.h"
#include "controls/Teclas.h"
#include "data/Configuracion.h"
#include "shell/FormularioIconos.h"

namespace {

// The hosted programs whose defaults come from the data-dictionary service:
// one list when the layout is read, another when the defaults are restored.
bool DefectoDeServicio(const QString& Programa, bool ConSOD) {
  // The lists differ in one entry: DEVADA is only in the reading list and VZKSOD only in the
  // restoring one, so ConSOD changes the answer for those two programs alone.
  static const QStringList lectura = {"DUVUVU", "DUVURO", "VZKIMP", "VZKGES", "VZKREC", "DEVADA", "VZKEST"};
  static const QStringList restablecer = {"DUVUVU", "DUVURO", "VZKIMP", "VZKGES", "VZKREC", "VZKSOD", "VZKEST"};
  return (ConSOD ? restablecer : lectura).contains(Programa);
}

}  // namespace

TVentanaParametros::TVentanaParametros(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaParametros"));
  setWindowTitle(QStringLiteral("Parámetros de la Aplicación"));
  setFixedSize(698, 692);
  setKeyPreview(true);
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 4, 682, 278);
  Panel1024 = new QGroupBox(this);
  Panel1024->setObjectName(QStringLiteral("Panel1024"));
  Panel1024->setGeometry(8, 286, 682, 172);
  Panel1280 = new QGroupBox(this);
  Panel1280->setObjectName(QStringLiteral("Panel1280"));
  Panel1280->setGeometry(8, 462, 682, 164);
  for (int i = 1; i <= 20; ++i) {
    // Rows 11 to 15 and 16 to 20 have a box each, so that Execute can drop five rows by hiding one
    // panel. Positions are relative to the box and start again in each: rows 11 and 16 both lie at
    // y = 14, rows 15 and 20 at y = 134.
    QGroupBox* caja = i <= 10 ? GroupBox1 : i <= 15 ? Panel1024 : Panel1280;
    const int y = i <= 10 ? 14 + 26 * (i - 1) : 14 + 30 * ((i - 1) % 5);
    OpcionMenu[i] = new TEntrada(this, caja,
                                 {.Name = QStringLiteral("OpcionMenu%1").arg(i), .Left = 10, .Top = y, .Tipo = Entero,
                                  .LongitudEdit = 3, .Titulo = QStringLiteral("Opción de Menú"), .TituloEsp = 90,
                                  .EdicionWidth = 40});
    OpcionMenu[i]->setTag(i);
    Descripcion[i] = new QLabel(caja);
    Descripcion[i]->setObjectName(QStringLiteral("Descripcion%1").arg(i));
    Descripcion[i]->setGeometry(150, y + 2, 300, 18);
    Boton[i] = new TBotonGrafico(caja, this);
    Boton[i]->setName(QStringLiteral("Boton%1").arg(i));
    Boton[i]->setTag(i);
    Boton[i]->setGeometry(470, y - 1, 24, 24);
    Boton[i]->setIconSize(QSize(22, 22));
    // Reached with the keyboard too: Space opens the chooser.
    Boton[i]->setFocusPolicy(Qt::StrongFocus);
    Grafico[i] = new TEntrada(this, caja,
                              {.Name = QStringLiteral("Grafico%1").arg(i), .Left = 510, .Top = y, .Tipo = Entero,
                               .LongitudEdit = 3, .Titulo = QStringLiteral("Gráfico"), .TituloEsp = 50,
                               .EdicionWidth = 40});
    Grafico[i]->setTag(i);
  }
  BotonDefecto = new QPushButton(QStringLiteral("Valores por defecto"), this);
  BotonDefecto->setObjectName(QStringLiteral("Boton"));
  BotonDefecto->setGeometry(274, 632, 150, 27);
  // In a Qt dialog an auto-default button can be pressed by Enter from another control; this one
  // would then offer to discard the layout while the user is typing.
  BotonDefecto->setAutoDefault(false);
}

// Reads the name PonerGrafico left on the button, which is empty when the picture could not be
// loaded, even if the row's number is not 0.
QString TVentanaParametros::Imagen(int Fila) const { return Boton[Fila]->property("Recurso").toString(); }

// Returns false on both paths, so the result does not tell a caller whether anything was saved.
bool TFormularioParametros::Execute(QWidget* Propietario) {
  aplicacion = ObtenerAplicacion();
  if (!aplicacion) return false;
  TAplicacion& a = *aplicacion;
  // Declared before the window, so the file is closed after the window is destroyed.
  const auto cerrar = qScopeGuard([&a] { a.CerrarFichero(99000); });
  programa = a.AplicacionActiva.isEmpty() ? a.Aplicacion : a.AplicacionActiva;
  TVentanaParametros ventana(Propietario);
  a.PintarCampos(&ventana);
  // Set before the layout is read, because PorDefecto takes the catalogue from this name, both at
  // opening and when the defaults are restored.
  ventana.NombreFichero = FicheroMenu(a, programa);
  // The rows the screen's width allows.
  if (a.AnchuraPantalla <= 800) {
    ventana.setFixedHeight(358);
    ventana.BotonDefecto->move(ventana.BotonDefecto->x(), 288);
    ventana.Panel1024->hide();
    ventana.Panel1280->hide();
  } else if (a.AnchuraPantalla < 1280) {
    ventana.setFixedHeight(526);
    ventana.BotonDefecto->move(ventana.BotonDefecto->x(), 466);
    ventana.Panel1280->hide();
  }
  opciones = LeerOpcionesMenu(a);
  for (int i = 1; i <= 20; ++i) {
    ventana.OpcionMenu[i]->OnSalidaconCambio = [this, &ventana, i](QObject*) { SalidadelCampo(ventana, i); };
    QObject::connect(ventana.Boton[i], &QToolButton::clicked, &ventana,
                     [this, &ventana, i] { PulsarGrafico(ventana, i); });
  }
  QObject::connect(ventana.BotonDefecto, &QPushButton::clicked, &ventana, [this, &ventana] { BotonClick(ventana); });
  TeclasEscapeIntro(ventana, [&ventana] { ventana.close(); });
  ventana.Loaded();
  LeerDisposicionBotones(ventana);
  // Cleared after loading, so that only what the user does from here on counts as a change.
  ventana.SehaCambiado = false;
  ventana.OpcionMenu[1]->Foco();
  ventana.exec();
  // Settings that cannot be saved are told here, at the dialog's end.
  EjecutarManejador([&] { FormClose(ventana); });
  return false;
}

void TFormularioParametros::Vaciar(TVentanaParametros& v, int Fila) {
  v.OpcionMenu[Fila]->setVe(0);
  v.Descripcion[Fila]->clear();
  PonerGrafico(v, Fila, 0);
}

// Sets the code and description but not the picture, which callers set separately. A code missing
// from the list stays in the field with a blank description, and FormClose writes no line for it.
void TFormularioParametros::PonerOpcion(TVentanaParametros& v, int Fila, int Cod) {
  v.OpcionMenu[Fila]->setVe(Cod);
  const TOpcionMenu* o = OpcionPorCodigo(opciones, Cod);
  v.Descripcion[Fila]->setText(o ? o->Tit : QString());
}

// Picture 0 is none.
void TFormularioParametros::PonerGrafico(TVentanaParametros& v, int Fila, int Numero) {
  const QString recurso = Numero != 0 ? QStringLiteral("NUE") + QString::number(Numero) : QString();
  const QPixmap imagen = ImagenRapida(recurso, 22);
  v.Boton[Fila]->setIcon(imagen.isNull() ? QIcon() : QIcon(imagen));
  v.Boton[Fila]->setProperty("Recurso", imagen.isNull() ? QString() : recurso);
  // The number is kept even when its picture did not load, so saving the row does not lose it.
  v.Grafico[Fila]->setVe(Numero);
}

void TFormularioParametros::LeerDisposicionBotones(TVentanaParametros& v) {
  v.Personalizada = false;
  // Twenty-one entries let places 1 to 20 serve as indexes directly; entry 0 is unused.
  QList<bool> rellenos(21, false);
  for (int i = 1; i <= 20; ++i) Vaciar(v, i);
  // The workstation's layout.
  for (const TLineaFavorito& l : LineasFavoritos(programa)) {
    // A line skipped here does not mark its place as filled, so the default can still take it.
    if (!l.ConComa || l.Sitio < 1 || l.Sitio > 20) continue;
    const TOpcionMenu* o = OpcionPorPrograma(opciones, l.Numero);
    PonerOpcion(v, l.Sitio, o ? o->Cod : 0);
    if (l.Grafico != 0) PonerGrafico(v, l.Sitio, l.Grafico);
    // The place counts as filled even when its option was not found and the code is 0, so no
    // default replaces it.
    rellenos[l.Sitio] = true;
    v.Personalizada = true;
  }
  PorDefecto(v, rellenos, false);
}

// The program's defaults for the places not filled.
void TFormularioParametros::PorDefecto(TVentanaParametros& v, const QList<bool>& Rellenos, bool ConSOD) {
  TAplicacion& a = *aplicacion;
  const bool servicio = a.VersionRemota && DefectoDeServicio(programa, ConSOD);
  // A copy the loop can mark as it goes: if two entries claim place 4, the first gets it and the
  // second is skipped.
  QList<bool> rellenos = Rellenos;
  const std::vector<TEntradaMenu> entradas =
      servicio ? PedirMenusServicio(a) : LeerCatalogoMenu(v.NombreFichero);
  for (const TEntradaMenu& e : entradas) {
    const int sitio = e.Rapido;
    if (sitio < 1 || sitio > 20 || rellenos[sitio]) continue;
    int cod = e.Codigo;
    // The service names the option by its screen number.
    if (servicio) {
      const TOpcionMenu* o = OpcionPorPrograma(opciones, e.Numero);
      cod = o ? o->Cod : 0;
    }
    PonerOpcion(v, sitio, cod);
    if (e.GraficoRapido != 0) PonerGrafico(v, sitio, e.GraficoRapido);
    rellenos[sitio] = true;
  }
}

// A new code brings its option's own picture, replacing one chosen earlier for the row. An unknown
// code empties the whole row, including the code just typed.
void TFormularioParametros::SalidadelCampo(TVentanaParametros& v, int Fila) {
  const TOpcionMenu* o = OpcionPorCodigo(opciones, v.OpcionMenu[Fila]->Ve());
  if (o) {
    v.Descripcion[Fila]->setText(o->Tit);
    PonerGrafico(v, Fila, o->Gradef);
  } else {
    Vaciar(v, Fila);
  }
  v.SehaCambiado = true;
  v.Personalizada = true;
}

void TFormularioParametros::PulsarGrafico(TVentanaParametros& v, int Fila) {
  TFormularioIconos iconos;
  iconos.Activado = v.Grafico[Fila]->Ve();
  iconos.Execute(&v);
  // Leaving the chooser without a click returns the number passed in, so the same picture is drawn
  // again.
  PonerGrafico(v, Fila, iconos.Activado);
  v.SehaCambiado = true;
  v.Personalizada = true;
}

void TFormularioParametros::BotonClick(TVentanaParametros& v) {
  if (!Confirmar(QStringLiteral("Confirme que desea restablecer los valores por defecto"),
                 QStringLiteral("de los Botones de Acceso rápido"), false))
    return;
  // PorDefecto touches only places that have a default, so the rows are emptied first and none is
  // passed as filled.
  for (int i = 1; i <= 20; ++i) Vaciar(v, i);
  PorDefecto(v, QList<bool>(21, false), true);
  // With this flag false, FormClose removes the stored lines and adds none, and the next opening
  // takes the rows from the defaults again.
  v.Personalizada = false;
  v.SehaCambiado = true;
}

void TFormularioParametros::FormClose(TVentanaParametros& v) {
  // Without a change the user is not asked; if the question is declined, the stored lines stay as
  // they are.
  if (!v.SehaCambiado) return;
  if (!Confirmar(QStringLiteral("Se ha modificado la disposición de los botones de acceso rápido"),
                 QStringLiteral("Confirme que desea grabar la nueva configuración"), false))
    return;
  // Each place's own key only: another setting that begins with the
  // program code and a digit is kept. The old places go and the new ones
  // come in one rewrite, so a failed write keeps the old ones.
  QStringList quitar;
  for (int i = 1; i <= 20; ++i) quitar << programa + QString::number(i);
  QStringList claves, valores;
  if (v.Personalizada) {
    for (int i = 1; i <= 20; ++i) {
      const int cod = v.OpcionMenu[i]->Ve();
      if (cod == 0) continue;
      const TOpcionMenu* o = OpcionPorCodigo(opciones, cod);
      if (!o) continue;
      claves << programa + QString::number(i);
      // The option is stored by its program number, which LeerDisposicionBotones turns back into a
      // code: program number 205 with picture 37 gives 205,37.
      valores << QString::number(o->Pro) + QLatin1Char(',') + QString::number(v.Grafico[i]->Ve());
    }
  }
  SustituirClavesConfiguracionActual(QStringLiteral("CONFIG"), quitar, claves, valores);
  // Comes after the write, so an exception while saving leaves the main window's buttons alone.
  if (aplicacion->VentanaPrincipal) aplicacion->VentanaPrincipal->AsignarBotones(QString());
}
