#include "admin/FormularioAcercadeMarca.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "app/Aplicacion.h"
#include "app/FormularioWebBrowser.h"
#include "app/HerramientasPrincipal.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Teclas.h"
#include "data/Configuracion.h"
#include "platform/win/Rutas.h"

namespace {

QLabel* Etiqueta(QWidget* Padre, const char* Nombre, int Izquierda, int Arriba, int Ancho = 240) {
  auto* e = new QLabel(Padre);
  e->setObjectName(QString::fromLatin1(Nombre));
  e->setGeometry(Izquierda, Arriba, Ancho, 18);
  return e;
}

}  // namespace

TVentanaAcercadeMarca::TVentanaAcercadeMarca(bool Profesional, QWidget* Parent)
    : TFormulario(Parent), profesional(Profesional) {
  setObjectName(Profesional ? QStringLiteral("VentanaAcercadeGorvanti") : QStringLiteral("VentanaAcercadeVelt"));
  setWindowTitle(QStringLiteral("Acerca de ..."));
  setFixedSize(414, Profesional ? 330 : 280);
  setKeyPreview(true);
  Imagen = new QLabel(this);
  Imagen->setObjectName(QStringLiteral("Imagen"));
  Imagen->setGeometry(20, 10, 374, Profesional ? 130 : 170);
  Imagen->setScaledContents(true);
  if (Profesional) {
    NombrePrograma = Etiqueta(this, "NombrePrograma", 20, 150, 370);
    Version = Etiqueta(this, "Version", 20, 172, 370);
    auto* grupo = new QGroupBox(QStringLiteral("Otros datos"), this);
    grupo->setGeometry(20, 196, 374, 90);
    Etiqueta(grupo, "EtiquetaTelefono", 10, 20, 150)->setText(QStringLiteral("Teléfono tarifa reducida"));
    Etiqueta(grupo, "EtiquetaWeb", 10, 42, 150)->setText(QStringLiteral("Página Web"));
    Etiqueta(grupo, "EtiquetaMail", 10, 64, 150)->setText(QStringLiteral("e-mail"));
    Etiqueta(grupo, "Telefono", 170, 20, 190);
    Direccion = Etiqueta(grupo, "Direccion", 170, 42, 190);
    Mail = Etiqueta(grupo, "Mail", 170, 64, 190);
    for (QLabel* enlace : {Direccion, Mail}) {
      enlace->setTextFormat(Qt::RichText);
      enlace->setCursor(Qt::PointingHandCursor);
      enlace->setMouseTracking(true);
      enlace->installEventFilter(this);
      connect(enlace, &QLabel::linkActivated, this, [](const QString& d) { AbrirDireccionEscritorio(d); });
    }
    grupo->setObjectName(QStringLiteral("Grupo"));
    grupo->setMouseTracking(true);
    grupo->installEventFilter(this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(170, 294, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  } else {
    NombrePrograma1 = Etiqueta(this, "NombrePrograma1", 29, 190);
    NombrePrograma2 = Etiqueta(this, "NombrePrograma2", 29, 214);
    Version = Etiqueta(this, "Version", 280, 198, 120);
    Fecha = Etiqueta(this, "Fecha", 280, 214, 120);
  }
  TeclasEscapeIntro(*this, [this] { reject(); });
}

void TVentanaAcercadeMarca::MostrarVersion(const TAplicacion& a) {
  for (QLabel* l : {NombrePrograma, NombrePrograma1, NombrePrograma2, Version, Fecha})
    if (l) l->clear();
  if (profesional) {
    const QString telefono = ValorServicio(a, QStringLiteral("TELEFONOGORVANTI"));
    findChild<QLabel*>(QStringLiteral("Telefono"))->setText(telefono);
    web = ValorServicio(a, QStringLiteral("WEBGORVANTI"));
    mail = ValorServicio(a, QStringLiteral("MAILGORVANTI"));
    ResaltarEnlace(nullptr);
  }
  const QString carpeta = a.DiscoPrograma + a.RutaRaiz + QLatin1Char('\\') + a.Aplicacion + QLatin1Char('\\');
  Imagen->setPixmap(QPixmap(RutaPlataforma(
      carpeta + (profesional ? QStringLiteral("ACERCAGORVANTI.JPG") : QStringLiteral("ACERCAVELT.JPG")))));
  const QString programa = a.Aplicacion;
  if (programa != QLatin1String("VZKCFG")) {
    Version->setText(TextoVersionConfiguracion(a.DiscoPrograma, a.RutaRaiz));
    return;
  }
  QString linea;
  LeerVersion(a.DiscoPrograma, a.RutaRaiz, programa, linea);
  if (linea.isEmpty()) return;
  const QStringList partes = linea.split(QLatin1Char(','));
  const QString fecha = FechaATexto(TextoAEntero(partes.value(2).trimmed()));
  if (profesional) {
    NombrePrograma->setText(QStringLiteral("[") + programa + QStringLiteral("] ") + partes.value(0));
    Version->setText(QStringLiteral("Versión: ") + partes.value(1) + QStringLiteral("  ") + fecha);
  } else {
    NombrePrograma1->setText(QStringLiteral("VELT") + programa.mid(3, 3));
    NombrePrograma2->setText(partes.value(0));
    Version->setText(QStringLiteral("Versión ") + partes.value(1));
    Fecha->setText(fecha);
  }
}

void TVentanaAcercadeMarca::ResaltarEnlace(QLabel* Enlace) {
  if (!profesional) return;
  auto color = [&](QLabel* l) { return l == Enlace ? QStringLiteral("red") : QStringLiteral("blue"); };
  Direccion->setText(web.isEmpty() ? QString()
                                   : QStringLiteral("<a href=\"%1\" style=\"color:%3\">%2</a>")
                                         .arg(web.contains(QStringLiteral("://")) ? web : QStringLiteral("https://") + web,
                                              web.toHtmlEscaped(), color(Direccion)));
  Mail->setText(mail.isEmpty() ? QString()
                               : QStringLiteral("<a href=\"mailto:%1\" style=\"color:%3\">%2</a>")
                                     .arg(mail, mail.toHtmlEscaped(), color(Mail)));
}

bool TVentanaAcercadeMarca::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (profesional && (Evento->type() == QEvent::MouseMove || Evento->type() == QEvent::Enter)) {
    if (Objeto == Direccion || Objeto == Mail) ResaltarEnlace(static_cast<QLabel*>(Objeto));
    else ResaltarEnlace(nullptr);
  }
  return TFormulario::eventFilter(Objeto, Evento);
}

bool TFormularioAcercadeGorvanti::Execute(QWidget* Propietario) {
  TVentanaAcercadeMarca ventana(true, Propietario);
  if (const TAplicacion* a = ObtenerAplicacion()) ventana.MostrarVersion(*a);
  ventana.exec();
  return true;
}

bool TFormularioAcercadeVelt::Execute(QWidget* Propietario) {
  TVentanaAcercadeMarca ventana(false, Propietario);
  if (const TAplicacion* a = ObtenerAplicacion()) ventana.MostrarVersion(*a);
  ventana.exec();
  return true;
}
