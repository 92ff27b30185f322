#include "admin/FormularioAcercade.h"

#include <QFont>
#include <QLabel>

#include "app/Aplicacion.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "controls/Teclas.h"
#include "data/Configuracion.h"

namespace {

QLabel* Etiqueta(QWidget* Padre, const char* Nombre, int Izquierda, int Arriba, bool Negrita) {
  auto* e = new QLabel(Padre);
  e->setObjectName(QString::fromLatin1(Nombre));
  e->move(Izquierda, Arriba);
  // As high as a line of the font: the labels stand 16 pixels apart.
  e->resize(Negrita ? 240 : 130, 16);
  QFont letra(QStringLiteral("Arial"));
  letra.setBold(Negrita);
  e->setFont(letra);
  QPalette colores = e->palette();
  colores.setColor(QPalette::WindowText, Negrita ? QColor(15, 79, 133) : QColor(Qt::black));
  e->setPalette(colores);
  return e;
}

}  // namespace

TVentanaAcercade::TVentanaAcercade(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("VentanaAcercade"));
  setWindowTitle(QStringLiteral("Acerca de ..."));
  setFixedSize(414, 399);
  setKeyPreview(true);
  ImagenDatos = new QLabel(this);
  ImagenDatos->setObjectName(QStringLiteral("ImagenDatos"));
  ImagenDatos->setGeometry(0, 0, 414, 399);
  ImagenLogo = new QLabel(this);
  ImagenLogo->setObjectName(QStringLiteral("ImagenLogo"));
  ImagenLogo->setGeometry(0, 0, 414, 201);
  NombrePrograma1 = Etiqueta(this, "NombrePrograma1", 29, 221, true);
  NombrePrograma2 = Etiqueta(this, "NombrePrograma2", 29, 245, true);
  Version = Etiqueta(this, "Version", 280, 229, false);
  Fecha = Etiqueta(this, "Fecha", 280, 245, false);
  TeclasEscapeIntro(*this, [this] { reject(); });
}

void TVentanaAcercade::MostrarVersion(const TAplicacion& Aplicacion) {
  // A white-label installation shows none of the brand's pictures.
  if (Aplicacion.Tercero != 0) {
    delete ImagenDatos;
    ImagenDatos = nullptr;
    delete ImagenLogo;
    ImagenLogo = nullptr;
  }
  NombrePrograma1->clear();
  NombrePrograma2->clear();
  Version->clear();
  Fecha->clear();
  const QString programa = Aplicacion.Aplicacion;
  if (programa != QLatin1String("VZKCFG")) {
    QString linea;
    LeerVersion(Aplicacion.DiscoPrograma, Aplicacion.RutaRaiz, programa, linea);
    if (linea.isEmpty()) return;
    const QStringList partes = linea.split(QLatin1Char(','));
    if (Aplicacion.Tercero == 0)
      NombrePrograma1->setText(programa);
    else if (Aplicacion.Tercero == 21)
      NombrePrograma1->setText(QStringLiteral("QAT") + programa.mid(3));
    NombrePrograma2->setText(partes.value(0));
    Version->setText(QStringLiteral("Versión ") + partes.value(1));
    Fecha->setText(FechaATexto(TextoAEntero(partes.value(2).trimmed())));
    return;
  }
  // The configuration program: its settings file's version, when it has one.
  QString version;
  LeerConfiguracionActual(programa, QStringLiteral("VERSION"), version);
  if (version.isEmpty()) return;
  Version->setText(QStringLiteral("Versión: ") + version.left(1) + QLatin1Char('.') + version.mid(1, 1) +
                   QLatin1Char('.') + version.mid(2));
}

bool TFormularioAcercade::Execute(QWidget* Propietario) {
  TVentanaAcercade ventana(Propietario);
  if (const TAplicacion* a = ObtenerAplicacion()) ventana.MostrarVersion(*a);
  ventana.exec();
  return true;
}
