/*
 * Fills a row of favourite places from the stored or default setup, lets the user change them, and
 * updates the settings when the window ends. A place gets its option through FijarOpcion, which
 * stores the code and has SalidadelCampo draw it and raise both flags. SehaCambiado then decides
 * whether FormClose writes at all, and Personalizada whether it writes places or just removes the
 * old keys, so code that fills places in bulk has to set the flags afterwards.
 */
#include "shell/FormularioFavoritos.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/EjecutarManejador.h"
#include "controls/IconosRibbon.h"
#include "controls/Teclas.h"
#include "data/Configuracion.h"
#include "shell/ConsultaOpcionMenu.h"
#include "shell/ModeloRibbon.h"

namespace {
constexpr int kAnchoSitio = 70;

QString ProgramaActivo(const TAplicacion& a) {
  return a.AplicacionActiva.isEmpty() ? a.Aplicacion : a.AplicacionActiva;
}
}  // namespace

TVentanaFavoritos::TVentanaFavoritos(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaFavoritos"));
  setWindowTitle(QStringLiteral("Configuración de Favoritos"));
  setFixedSize(1114, 123);
  setKeyPreview(true);
  for (int i = 1; i <= 20; ++i) {
    // Each place is 70 pixels wide from x = 4: place 15 runs from 984 to 1054, while place 16
    // would end at 1124, past the window's 1114 and under the button at 1064.
    const int x = 4 + kAnchoSitio * (i - 1);
    auto* imagen = new QToolButton(this);
    imagen->setObjectName(QStringLiteral("Image%1").arg(i));
    imagen->setGeometry(x + 20, 10, 30, 30);
    imagen->setIconSize(QSize(30, 30));
    imagen->setAutoRaise(true);
    imagen->setFocusPolicy(Qt::StrongFocus);
    imagen->setCursor(Qt::PointingHandCursor);
    Image[i] = imagen;
    for (int linea = 1; linea <= 2; ++linea) {
      auto* etiqueta = new QLabel(this);
      etiqueta->setObjectName(QStringLiteral("Label%1_%2").arg(i).arg(linea));
      etiqueta->setGeometry(x, linea == 1 ? 44 : 57, kAnchoSitio, 13);
      etiqueta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      (linea == 1 ? Label_1 : Label_2)[i] = etiqueta;
    }
    // Only places 1 to 15 lie inside the window.
    if (i > 15) {
      imagen->hide();
      Label_1[i]->hide();
      Label_2[i]->hide();
    }
  }
  Boton = new QToolButton(this);
  Boton->setObjectName(QStringLiteral("Boton"));
  Boton->setGeometry(1064, 30, 40, 40);
  Boton->setIconSize(QSize(30, 30));
  Boton->setIcon(QIcon(ImagenRibbon(QStringLiteral("PNG89"), 30)));
  Boton->setToolTip(QStringLiteral("Valores por defecto"));
  Boton->setFocusPolicy(Qt::StrongFocus);
}

QString TVentanaFavoritos::Recurso(const QToolButton* Imagen) { return Imagen->property("Recurso").toString(); }

bool TFormularioFavoritos::DesdeServicio() const {
  return aplicacion->VersionRemota && MenuDeServicio(aplicacion->Aplicacion);
}

void TFormularioFavoritos::Execute(QWidget* Propietario) {
  aplicacion = ObtenerAplicacion();
  if (!aplicacion) return;
  TAplicacion& a = *aplicacion;
  // Declared before the window, so the file is closed after the window is destroyed.
  const auto cerrar = qScopeGuard([&a] { a.CerrarFichero(99000); });
  TVentanaFavoritos ventana(Propietario);
  a.PintarCampos(&ventana);
  opciones = LeerOpcionesMenu(a);
  LeerFavoritos(ventana);
  // Loading goes through FijarOpcion, which marks the dialog as changed; without this reset,
  // closing an untouched dialog would rewrite the settings.
  ventana.SehaCambiado = false;
  ventana.Personalizada = false;
  for (int i = 1; i <= 20; ++i)
    QObject::connect(ventana.Image[i], &QToolButton::clicked, &ventana,
                     [this, &ventana, i] { ImagenClick(ventana, i); });
  QObject::connect(ventana.Boton, &QToolButton::clicked, &ventana, [this, &ventana] { BotonClick(ventana); });
  TeclasEscapeIntro(ventana, [&ventana] { ventana.close(); });
  ventana.Loaded();
  ventana.Image[1]->setFocus();
  ventana.exec();
  // Settings that cannot be saved are told here, at the dialog's end.
  EjecutarManejador([&] { FormClose(ventana); });
}

// Leaves both flags alone, so a caller that empties places must raise SehaCambiado itself if that
// is to be saved.
void TFormularioFavoritos::VaciarSitio(TVentanaFavoritos& v, int Sitio) {
  v.OpcionMenu[Sitio] = 0;
  v.Image[Sitio]->setIcon(QIcon());
  v.Image[Sitio]->setProperty("Recurso", QString());
  v.Label_1[Sitio]->clear();
  v.Label_2[Sitio]->clear();
}

void TFormularioFavoritos::LeerFavoritos(TVentanaFavoritos& v) {
  for (int i = 1; i <= 20; ++i) VaciarSitio(v, i);
  const TSitiosFavoritos sitios = SitiosFavoritos(*aplicacion, aplicacion->Aplicacion, DesdeServicio());
  for (int i = 1; i <= 20; ++i) {
    if (sitios[i].Numero == 0) continue;
    const TOpcionMenu* o = OpcionPorPrograma(opciones, sitios[i].Numero);
    // The stored place names its option by program number, while the dialog works with option
    // codes; a number absent from the list becomes code 0.
    FijarOpcion(v, i, o ? o->Cod : 0);
  }
  v.Personalizada = false;
}

// Setting a place's option draws it, as the look-up field's text event does.
void TFormularioFavoritos::FijarOpcion(TVentanaFavoritos& v, int Sitio, int Cod) {
  v.OpcionMenu[Sitio] = Cod;
  SalidadelCampo(v, Sitio);
}

// Draws the option whose code the place holds. An unknown code leaves picture and captions
// untouched, but the flags are raised in either case.
void TFormularioFavoritos::SalidadelCampo(TVentanaFavoritos& v, int Sitio) {
  if (const TOpcionMenu* o = OpcionPorCodigo(opciones, v.OpcionMenu[Sitio])) {
    const QString recurso = QStringLiteral("PNG") + QString::number(o->Gradef);
    const QPixmap icono = ImagenRibbon(recurso, 30);
    // A missing icon leaves the image as it was.
    if (!icono.isNull()) {
      v.Image[Sitio]->setIcon(QIcon(icono));
      v.Image[Sitio]->setProperty("Recurso", recurso);
    }
    QString linea1, linea2;
    const QFontMetrics metrica(v.font());
    TModeloRibbon::PartirTitulo(
        o->Titfav, [&metrica](const QString& t) { return metrica.horizontalAdvance(t); }, linea1, linea2);
    v.Label_1[Sitio]->setText(linea1);
    v.Label_2[Sitio]->setText(linea2);
  }
  v.SehaCambiado = true;
  v.Personalizada = true;
}

void TFormularioFavoritos::ImagenClick(TVentanaFavoritos& v, int Sitio) {
  // The look-up works on a local copy, so when it returns false the place and the flags stay as
  // they were.
  int cod = v.OpcionMenu[Sitio];
  if (ConsultarOpcionMenu(&v, opciones, QStringLiteral("Opción de menú"), cod)) FijarOpcion(v, Sitio, cod);
}

void TFormularioFavoritos::BotonClick(TVentanaFavoritos& v) {
  if (!Confirmar(QStringLiteral("Confirme que desea restablecer los valores por defecto"),
                 QStringLiteral("de la pestaña de Favoritos"), false))
    return;
  // All twenty are emptied first, since a place without a default is skipped below and would
  // otherwise keep its old option.
  for (int i = 1; i <= 20; ++i) VaciarSitio(v, i);
  const bool servicio = DesdeServicio();
  const TSitiosFavoritos sitios =
      SitiosPorDefecto(servicio ? PedirMenusServicio(*aplicacion)
                                : LeerCatalogoMenu(FicheroMenu(*aplicacion, aplicacion->Aplicacion)),
                       servicio);
  for (int i = 1; i <= 20; ++i) {
    if (sitios[i].Numero == 0) continue;
    if (const TOpcionMenu* o = OpcionPorPrograma(opciones, sitios[i].Numero)) FijarOpcion(v, i, o->Cod);
  }
  // FijarOpcion has set Personalizada for each default drawn, so it is cleared only after the
  // loop. SehaCambiado is set here too, for the case where no default was found.
  v.SehaCambiado = true;
  v.Personalizada = false;
}

void TFormularioFavoritos::FormClose(TVentanaFavoritos& v) {
  if (!v.SehaCambiado) return;
  const QString programa = ProgramaActivo(*aplicacion);
  // Each place's own key only: another setting that begins with the
  // program code and a digit is kept. The old places go and the new ones
  // come in one rewrite, so a failed write keeps the old ones.
  QStringList quitar;
  for (int i = 1; i <= 20; ++i) quitar << programa + QString::number(i);
  QStringList claves, valores;
  // Personalizada stands in the loop condition, so after restoring the defaults both lists stay
  // empty. Empty places and codes not in the option list get no line.
  for (int i = 1; v.Personalizada && i <= 15; ++i) {
    if (v.OpcionMenu[i] == 0) continue;
    const TOpcionMenu* o = OpcionPorCodigo(opciones, v.OpcionMenu[i]);
    if (!o) continue;
    claves << programa + QString::number(i);
    // The line stores the program number, not the dialog's code: program number 12 with picture 89
    // and title Ventas gives 12,89,Ventas.
    valores << QString::number(o->Pro) + QLatin1Char(',') + QString::number(o->Gradef) + QLatin1Char(',') + o->Titfav;
  }
  SustituirClavesConfiguracionActual(QStringLiteral("CONFIG"), quitar, claves, valores);
}
