/*
 * Builds the quick-button bar, fills it for a program and runs what a click asks for. The
 * constructor creates all the buttons disabled and then enables the fixed tools except 21.
 * AsignarBotones clears the slots and fills them again, favourites first and menu defaults in what
 * is left, then adapts the bar to the application's settings and the screen width. NumeroBoton
 * links both halves: the assignment writes it and PulsarBotonRapido reads it to know which screen
 * to open.
 */
#include "shell/Botones.h"

#include <QToolButton>
#include <exception>

#include "app/Aplicacion.h"
#include "app/HerramientasPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/EjecutarManejador.h"
#include "controls/IconosRapidos.h"
#include "data/Consultas.h"
#include "shell/CapturaPantalla.h"
#include "shell/Favoritos.h"
#include "shell/FormularioParametros.h"

namespace {

const QString kNoDisponible = QStringLiteral("Opción no disponible");

struct TFijo {
  int Boton;
  const char* Imagen;
  const char* Sugerencia;
};

// The fixed tools as created (button 23's hint comes with the assignment).
constexpr TFijo kFijos[] = {
    {21, "NUE147", "Cambiar Base de Datos"}, {22, "NUE1", "Configurar parámetros de la aplicación"},
    {23, "NUE32", ""},                      {24, "NUE13", "Calculadora"},
    {25, "NUE14", "Manual del programa"},   {26, "NUE128", "Impresion de pantalla"},
    {27, "NUE12", "Salida del programa"},
};

// Left edge of a button on a wide screen, in three runs: button 17 is at 2 + 46 * 16 = 738, button
// 18 starts the second run at 780 and button 22 the third at 1020.
int Izquierda(int n) {
  if (n <= 17) return 2 + 46 * (n - 1);
  if (n <= 21) return 780 + 42 * (n - 18);
  return 1020 + 42 * (n - 22);
}

// Counts by walking the records. An open but empty file gives 0, while a file that does not open
// or an exception gives -1, which AsignarBotones takes as "unknown".
int ContarRegistro921() {
  try {
    int n = -1;
    if (const TConsultaAbierta q{AbrirConsulta(921, QStringLiteral("DAT"), QStringLiteral("DAT"), 0)}) {
      n = 0;
      for (q->First(); !q->Eof(); q->Next()) ++n;
    }
    // The query lives only inside the if above, so it is already destroyed when the file is
    // closed.
    if (TAplicacion* a = ObtenerAplicacion()) a->CerrarFichero(921);
    return n;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace

TBotones::TBotones(TAplicacion* Aplicacion, QWidget* Parent) : QFrame(Parent), aplicacion(Aplicacion) {
  setObjectName(QStringLiteral("Botones1"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setFixedHeight(49);
  for (int n = 1; n <= 27; ++n) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("Icono%1").arg(n));
    b->setProperty("Tag", n);
    b->setGeometry(Izquierda(n), 2, 45, 45);
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(false);
    b->setEnabled(false);
    // The number is captured by value, so each button keeps its own after the loop has ended.
    connect(b, &QToolButton::clicked, this, [this, n] { PulsarBotonRapido(n); });
    Iconos[n] = b;
  }
  // PonerImagen works on the button itself, so this has to follow the loop that creates them.
  for (const TFijo& f : kFijos) {
    PonerImagen(f.Boton, QString::fromLatin1(f.Imagen));
    Iconos[f.Boton]->setToolTip(QString::fromUtf8(f.Sugerencia));
    // Button 21 waits for the assignment.
    Iconos[f.Boton]->setEnabled(f.Boton != 21);
  }
  ContarEmpresas = ContarRegistro921;
  DialogoParametros = [] {
    TFormularioParametros dialogo;
    dialogo.Execute();
  };
}

QSize TBotones::sizeHint() const { return {1280, 49}; }

// Reads back the name PonerImagen stored, which is empty when the picture could not be loaded.
QString TBotones::Imagen(int Boton) const { return Iconos[Boton]->property("Recurso").toString(); }

void TBotones::PonerImagen(int Boton, const QString& Recurso) {
  QToolButton* b = Iconos[Boton];
  const QPixmap imagen = ImagenRapida(Recurso, 32);
  // A picture that does not exist leaves the button without one.
  b->setProperty("Recurso", imagen.isNull() ? QString() : Recurso);
  b->setIcon(imagen.isNull() ? QIcon() : QIcon(imagen));
}

// Fills one slot from 1 to 20, the range of NumeroBoton. A Grafico of 13 gives picture "NUE13",
// and 0 leaves the button without one. The hint is left to the caller.
void TBotones::Asignar(int Sitio, int Numero, int Grafico) {
  Iconos[Sitio]->setEnabled(true);
  NumeroBoton[Sitio] = Numero;
  PonerImagen(Sitio, Grafico != 0 ? QStringLiteral("NUE") + QString::number(Grafico) : QString());
}

// Can be called again for another program. The order of the steps matters: later ones override
// what earlier ones enabled, drew or assigned.
void TBotones::AsignarBotones(const QString& Nombre) {
  if (!aplicacion) return;
  TAplicacion& a = *aplicacion;
  const QString programa = Nombre.isEmpty() ? a.Aplicacion : Nombre;
  // 1-2. Colour, visibility and the web button's hint by brand.
  setAutoFillBackground(a.Gorvanti);
  if (a.Gorvanti) {
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(213, 213, 213));
    setPalette(p);
  }
  setVisible(true);
  asignada = true;
  Iconos[23]->setToolTip(a.Velt       ? QStringLiteral("Acceso a página Web VELT Software")
                         : a.Gorvanti ? QStringLiteral("Acceso a página Web GORVANTI Profesional")
                                      : QStringLiteral("Acceso a página Web VZK"));
  // 3. Flat buttons, the change of company with more than one company, the
  // fixed pictures again.
  for (int n = 1; n <= 27; ++n) Iconos[n]->setAutoRaise(true);
  // A count of 0 or 1 disables the change of company and 2 or more enables it. Only when the count
  // is unknown (-1) does NumeroBD decide.
  const int empresas = ContarEmpresas ? ContarEmpresas() : -1;
  Iconos[21]->setEnabled(empresas >= 0 ? empresas > 1 : a.NumeroBD > 1);
  for (const TFijo& f : kFijos) PonerImagen(f.Boton, QString::fromLatin1(f.Imagen));
  // Has to follow the loop above, which has just put the table's picture on button 26.
  PonerImagen(26, QStringLiteral("NUE31"));
  // Enables the tools without conditions; step 7 then takes away the ones the settings exclude.
  for (int n = 22; n <= 27; ++n) Iconos[n]->setEnabled(true);
  Iconos[25]->setToolTip(QStringLiteral("Manual del programa"));

  // 4. Slots 1 to 20 cleared.
  for (int n = 1; n <= 20; ++n) {
    Iconos[n]->setEnabled(false);
    Iconos[n]->setToolTip(QString());
    PonerImagen(n, QString());
    NumeroBoton[n] = 0;
    Personalizado[n] = false;
  }

  // 5. The workstation's favourite lines that hold a ",".
  bool hayLineas = false;
  for (const TLineaFavorito& l : LineasFavoritos(programa)) {
    // Sitio is checked before it is used as an index into the slot arrays. When two lines name the
    // same slot, the later one stays.
    if (!l.ConComa || l.Sitio < 1 || l.Sitio > 20) continue;
    Asignar(l.Sitio, l.Numero, l.Grafico);
    Personalizado[l.Sitio] = true;
    hayLineas = true;
  }

  // 6. The program's defaults, in catalogue order.
  const std::vector<TEntradaMenu> entradas = a.VersionRemota && MenuDeServicio(programa)
                                                 ? PedirMenusServicio(a)
                                                 : LeerCatalogoMenu(FicheroMenu(a, programa));
  for (const TEntradaMenu& e : entradas) {
    const QString titulo = e.TituloVentana.trimmed();
    // Favourite slots were assigned without a hint, so they take the title of the catalogue entry
    // with the same number. Entry number 0 is skipped because empty slots also hold 0 and would
    // all receive its title.
    if (hayLineas && e.Numero != 0)
      for (int n = 1; n <= 20; ++n)
        if (NumeroBoton[n] == e.Numero) Iconos[n]->setToolTip(titulo);
    // A default never replaces a favourite. Between two defaults for the same slot, the later
    // entry stays.
    if (e.Rapido < 1 || e.Rapido > 20 || Personalizado[e.Rapido]) continue;
    Asignar(e.Rapido, e.Numero, e.GraficoRapido);
    Iconos[e.Rapido]->setToolTip(titulo);
  }

  // 7. No web button, no manual.
  auto sinBoton = [this](int n) {
    Iconos[n]->setEnabled(false);
    PonerImagen(n, QString());
    Iconos[n]->setToolTip(QString());
  };
  if (a.SinBotonWeb || a.Tercero != 0) sinBoton(23);
  if (a.SinBotonAyuda) sinBoton(25);

  // 8. The screen's width.
  static const int k800[] = {462, 508, 554, 600, 646, 692, 751};
  static const int k1024[] = {692, 738, 784, 830, 876, 922, 978};
  const int* tools = nullptr;
  int hasta = 20;
  // Narrow screens keep fewer slots and move the tools over the place of the rest. Up to 800 wide,
  // slot 10 ends at 2 + 46 * 9 + 45 = 461 and the tools start at 462; below 1280, slot 15 ends at
  // 691 and they start at 692.
  if (a.AnchuraPantalla <= 800) {
    hasta = 10;
    tools = k800;
  } else if (a.AnchuraPantalla < 1280) {
    hasta = 15;
    tools = k1024;
  }
  // These slots are only disabled: their number and picture stay until the next assignment.
  for (int n = hasta + 1; n <= 20; ++n) Iconos[n]->setEnabled(false);
  for (int n = 21; n <= 27; ++n) Iconos[n]->move(tools ? tools[n - 21] : Izquierda(n), 2);
}

void TBotones::PulsarBotonRapido(int Tag) {
  if (!aplicacion) return;
  // An error while a screen or a tool opens is shown, not lost.
  EjecutarManejador([&] {
    if (Tag >= 1 && Tag <= 20) {
      // A slot without a screen ignores the click, with no message.
      if (NumeroBoton[Tag] != 0) aplicacion->EntrarenOpcion(NumeroBoton[Tag]);
      return;
    }
    switch (Tag) {
      case 21:
        aplicacion->ClickenVentanas(1007);
        break;
      case 22:
        // Calling an empty std::function would throw, so a removed dialog simply does nothing.
        if (DialogoParametros) DialogoParametros();
        break;
      case 23:
        PaginaWebyTerminar(*aplicacion);
        break;
      case 24:
        EjecutarCalculadora(*aplicacion);
        break;
      case 25:
        MostrarManual(*aplicacion);
        break;
      case 26:
        ImprimirPantallaDe(this);
        break;
      case 27:
        aplicacion->ClickenVentanas(1004);
        break;
      default:
        MensajeAviso(kNoDisponible);
        break;
    }
  });
}
