/*
 * Chooses a look from the marker files found in a folder and lays out a frameless window from one
 * table of looks. The table row drives everything: marker file, picture label, photo, sizes,
 * positions and colours. The constructor picks the look first, then creates the child widgets, and
 * calls Disponer last, because Disponer needs both. When the photo of the row cannot be loaded, a
 * drawn gradient takes its place, so the chosen label has a picture either way.
 */
#include "shell/Splash.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <array>

namespace {

// One row of the table below. The texts are tested by their first character, so an unused one must
// be "" and not a null pointer.
struct TAspecto {
  TMarcaSplash Marca;
  const char* Fichero;
  // Object name of the label that shows the picture; it must be one of the names the constructor
  // gives its labels, or Disponer leaves them all hidden.
  const char* Imagen;
  // Picture loaded from the program's folder (empty: the built-in one).
  const char* Foto;
  int Ancho;
  int Alto;
  const char* FondoBarra;  // empty: as designed
  const char* ColorBarra;
  int BarraX, BarraY, Linea1X, Linea1Y, Linea2X, Linea2Y;
  const char* ColorTexto;
  bool Negrita;
};

// The row order is the search order of ElegirMarcaSplash. The Ninguna row must stay last: the
// search stops on it, and AspectoDe falls back to it.
constexpr std::array<TAspecto, 7> aspectos{{
    {TMarcaSplash::Gorvanti, "GORVANTI.ICO", "ImagenGorvanti", "TULVEN.jpg", 689, 443, "", "#8D8D8D",
     163, 48, 163, 68, 163, 83, "#93948F", true},
    {TMarcaSplash::VZK, "VZK.ICO", "ImagenVZK", "", 493, 288, "#CCD3D9", "#00589D", 63, 216, 63, 239,
     63, 254, "#838383", false},
    {TMarcaSplash::SaaS, "SAAS.ICO", "ImagenSaaS", "", 493, 288, "#D8D8D8", "#838383", 63, 216, 63,
     239, 63, 254, "#000000", false},
    {TMarcaSplash::Quirvo, "QUIRVO.ICO", "ImagenQuirvo", "", 493, 288, "#D2D2D2", "#87B700", 63, 216,
     63, 239, 63, 254, "#838383", false},
    {TMarcaSplash::Velt, "VELT.ICO", "ImagenVelt", "", 493, 288, "#DC76AB", "#C50066", 63, 216, 63,
     239, 63, 254, "#838383", false},
    {TMarcaSplash::Tercero, "TERCERO.ICO", "ImagenTercero", "TERSPLASH.jpg", 493, 288, "#CCD3D9",
     "#00589D", 63, 216, 63, 239, 63, 254, "#838383", false},
    {TMarcaSplash::Ninguna, "", "ImagenVZK", "", 493, 288, "#CCD3D9", "#00589D", 63, 216, 63, 239, 63,
     254, "#FFFFFF", false},
}};

const TAspecto& AspectoDe(TMarcaSplash Marca) {
  for (const TAspecto& a : aspectos)
    if (a.Marca == Marca) return a;
  return aspectos.back();
}

// The built-in picture of a look: a plain gradient with the program's name.
QPixmap ImagenPropia(const TAspecto& Aspecto) {
  QPixmap imagen(Aspecto.Ancho, Aspecto.Alto);
  QPainter p(&imagen);
  QLinearGradient degradado(0, 0, 0, Aspecto.Alto);
  const QColor base(QLatin1String(Aspecto.ColorBarra));
  degradado.setColorAt(0, base.lighter(170));
  degradado.setColorAt(1, base.darker(130));
  p.fillRect(imagen.rect(), degradado);
  p.setPen(Qt::white);
  QFont letra(QStringLiteral("Liberation Sans"), 30, QFont::Bold);
  p.setFont(letra);
  // The bar's left offset serves as margin on both sides, so the captions line up with the bar: a
  // 493 wide look with offset 63 leaves 367 for the text.
  p.drawText(QRect(Aspecto.BarraX, 60, Aspecto.Ancho - 2 * Aspecto.BarraX, 60),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("DUVURO"));
  letra.setPointSize(14);
  letra.setBold(false);
  p.setFont(letra);
  p.drawText(QRect(Aspecto.BarraX, 120, Aspecto.Ancho - 2 * Aspecto.BarraX, 30),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Contabilidad"));
  return imagen;
}

}  // namespace

// The table decides the priority, not the order of the list: with "velt.ico" and "VZK.ICO" both
// present, VZK wins because its row comes first.
TMarcaSplash ElegirMarcaSplash(const QStringList& FicherosPresentes) {
  for (const TAspecto& a : aspectos) {
    // This row has no marker file, so it ends the search instead of being compared.
    if (a.Marca == TMarcaSplash::Ninguna) break;
    for (const QString& f : FicherosPresentes)
      if (f.compare(QLatin1String(a.Fichero), Qt::CaseInsensitive) == 0) return a.Marca;
  }
  return TMarcaSplash::Ninguna;
}

QString FicheroMarcaSplash(TMarcaSplash Marca) { return QLatin1String(AspectoDe(Marca).Fichero); }

// Ninguna gives a name too: its row shares "ImagenVZK".
QString ImagenMarcaSplash(TMarcaSplash Marca) { return QLatin1String(AspectoDe(Marca).Imagen); }

TFSplash::TFSplash(const QString& Carpeta, QWidget* Parent)
    : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint), carpeta(Carpeta) {
  setObjectName(QStringLiteral("FSplash"));
  const QStringList presentes = QDir(Carpeta).entryList(QDir::Files);
  marca = ElegirMarcaSplash(presentes);
  if (marca != TMarcaSplash::Ninguna) {
    // The path is built from the name as it stands on disk, whose case may differ from the
    // table's.
    for (const QString& f : presentes)
      if (f.compare(FicheroMarcaSplash(marca), Qt::CaseInsensitive) == 0)
        icono = QDir(Carpeta).filePath(f);
  }

  tablero = new QFrame(this);
  tablero->setObjectName(QStringLiteral("Tablero1"));
  tablero->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // One label for each picture name used in the table; Disponer finds its label by this object
  // name.
  for (const char* nombre : {"ImagenVZK", "ImagenVelt", "ImagenQuirvo", "ImagenSaaS", "ImagenTercero",
                             "ImagenGorvanti"}) {
    auto* imagen = new QLabel(tablero);
    imagen->setObjectName(QLatin1String(nombre));
    imagen->setScaledContents(true);
    // Hidden explicitly, so that showing the window does not show the labels that were not chosen.
    imagen->hide();
    imagenes.append(imagen);
  }
  barra = new QProgressBar(tablero);
  barra->setObjectName(QStringLiteral("Barra"));
  barra->setRange(0, 100);
  barra->setValue(0);
  barra->setTextVisible(true);
  linea1 = new QLabel(tablero);
  linea1->setObjectName(QStringLiteral("LabelProceso1"));
  linea2 = new QLabel(tablero);
  linea2->setObjectName(QStringLiteral("LabelProceso2"));
  Disponer();
}

// Applies the row of the chosen look to the widgets; marca, carpeta and all the children must
// exist by now.
void TFSplash::Disponer() {
  const TAspecto& a = AspectoDe(marca);
  resize(a.Ancho, a.Alto);
  tablero->setGeometry(0, 0, a.Ancho, a.Alto);
  if (marca == TMarcaSplash::Gorvanti) tablero->setFrameStyle(QFrame::Panel | QFrame::Raised);

  QPixmap foto;
  // The folder is listed and compared without case, so the photo is found whatever the case of its
  // name on disk.
  if (*a.Foto) {
    for (const QString& f : QDir(carpeta).entryList(QDir::Files))
      if (f.compare(QLatin1String(a.Foto), Qt::CaseInsensitive) == 0)
        foto.load(QDir(carpeta).filePath(f));
  }
  // Covers three cases at once: the row names no photo, the folder lacks it, or the file does not
  // load as an image.
  if (foto.isNull()) foto = ImagenPropia(a);
  for (QLabel* imagen : imagenes) {
    if (imagen->objectName() == QLatin1String(a.Imagen)) {
      imagen->setPixmap(foto);
      imagen->setGeometry(0, 0, a.Ancho, a.Alto);
      imagen->show();
      // The picture fills the whole frame, so it goes to the bottom of the stack to keep the bar
      // and the two lines visible over it.
      imagen->lower();
    } else {
      imagen->hide();
    }
  }

  barra->setGeometry(a.BarraX, a.BarraY, a.Ancho - 2 * a.BarraX, 18);
  QString estilo = QStringLiteral("QProgressBar { font-weight: bold; border: none; ");
  // Without a colour in the row the background rule is left out, since an empty value would not be
  // a valid style.
  if (*a.FondoBarra) estilo += QStringLiteral("background: %1; ").arg(QLatin1String(a.FondoBarra));
  if (marca != TMarcaSplash::Gorvanti) estilo += QStringLiteral("color: white; ");
  estilo += QStringLiteral("text-align: center; } QProgressBar::chunk { background: %1; }")
                .arg(QLatin1String(a.ColorBarra));
  barra->setStyleSheet(estilo);
  const QString estiloTexto =
      QStringLiteral("color: %1; background: transparent;%2")
          .arg(QLatin1String(a.ColorTexto), a.Negrita ? QStringLiteral(" font-weight: bold;") : QString());
  for (QLabel* linea : {linea1, linea2}) linea->setStyleSheet(estiloTexto);
  linea1->setGeometry(a.Linea1X, a.Linea1Y, a.Ancho - 2 * a.Linea1X, 15);
  linea2->setGeometry(a.Linea2X, a.Linea2Y, a.Ancho - 2 * a.Linea2X, 15);

  // Makes the window's centre coincide with the screen's; with no screen the position is left
  // alone.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->geometry().center() - rect().center());
}

// A name that matches no label hides them all.
void TFSplash::MostrarImagen(const QString& Nombre) {
  for (QLabel* imagen : imagenes) imagen->setVisible(imagen->objectName() == Nombre);
}

// repaint draws at once instead of waiting for the event loop, so the picture appears even while
// the caller is busy. Before the window itself is shown no label counts as visible and nothing
// happens.
void TFSplash::RepintarImagenes() {
  for (QLabel* imagen : imagenes)
    if (imagen->isVisible()) imagen->repaint();
}
