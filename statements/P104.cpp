#include "statements/P104.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>
#include <vector>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/TiposLibroOficial.h"
#include "app/AlturaVentanas.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/BotonGrafico.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/P104A.h"
#include "statements/data/CatalogoDefiniciones.h"
#include "statements/data/ComprobacionDefiniciones.h"
#include "statements/data/DefinicionesLibro.h"
#include "statements/data/GrabacionDefiniciones.h"

namespace {

constexpr int kAncho = 861;
constexpr int kAlto = 662;
constexpr int kMargen = 8;
constexpr int kTitulo = 380;
constexpr int kCampo = 330;
constexpr int kSangria = 14;
constexpr int kAltoPaginas = 2920;

// The bar's buttons: no save, delete, print or new button of its own,
// sixteen empty entries, then functions 1 to 16.
QStringList BotonesBarra() {
  QStringList l(16, QStringLiteral("*"));
  l[0] = QStringLiteral("Diskette*Grabar definición");
  l[4] = QStringLiteral("Proceso*Cargar datos por defecto");
  return BotonesFunciones(l);
}

// The family pages in their order, with their notebooks.
struct TFamilia {
  const char* Pagina;
  const char* Titulo;
  const char* Cuaderno;
};
const TFamilia kFamilias[] = {
    {"PaginaPyme", "Pymes", "CuadernoPymes"},
    {"PaginaAbreviado", "Abreviado", "CuadernoAbreviado"},
    {"PaginaNormal", "Normal", "CuadernoNormal"},
    {"PaginaMemoria", "Memoria", "CuadernoMemoria"},
    {"PaginaAbreviadoCooperativa", "Abreviado", "CuadernoAbreviadoCooperativa"},
    {"PaginaPymesCooperativa", "Pymes", "CuadernoPymesCooperativa"},
    {"PaginaNormalCooperativa", "Normal", "CuadernoNormalCooperativa"},
};

// The statement tabs in each notebook's order (the loading order differs
// only in the notes annexes).
const QList<int> kOrdenTipos = {14, 13, 23, 16, 15, 21, 22, 17, 18, 19, 20, 60, 70, 50,
                                24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};

// The statement tab of each step of a statement screen.
int TipoDePaso(int Paso) {
  static const int tipos[] = {0, 14, 13, 23, 16, 15, 21, 22, 17, 18, 19, 20, 50, 60,
                              70, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
  if (Paso == 1058) return 31;
  return Paso >= 1 && Paso <= 25 ? tipos[Paso] : 0;
}

// The line a statement tab focuses when it comes into view; none on the
// PYME equity tab and the notes annexes, which only scroll.
QString FocoDeTipo(int Tipo) {
  switch (Tipo) {
    case 14: return QStringLiteral("Cuentas2");
    case 13: return QStringLiteral("PyGPyme1");
    case 16: return QStringLiteral("BalanceAbreviado2");
    case 15: return QStringLiteral("PyGAbreviado1");
    case 21: return QStringLiteral("EstadoAbreviado59100");
    case 22: return QStringLiteral("PatrimonioAbreviado1");
    case 17: return QStringLiteral("BalanceNormal3");
    case 18: return QStringLiteral("PyGNormal3");
    case 19: return QStringLiteral("EstadoNormal59100");
    case 20: return QStringLiteral("PatrimonioNormal1");
    case 24: return QStringLiteral("BalanceAbrevCooperativa2");
    case 25: return QStringLiteral("PyGAbrevCooperativa1");
    case 26: return QStringLiteral("EstadoAAbrevCooperativa1");
    case 27: return QStringLiteral("PatrimonioAbrevCooperativa1");
    case 28: return QStringLiteral("BalancePymCooperativa2");
    case 29: return QStringLiteral("PyGPymCooperativa1");
    case 30: return QStringLiteral("PatrimonioPymCooperativa1");
    case 31: return QStringLiteral("BalanceNorCooperativa3");
    case 32: return QStringLiteral("PyGNorCooperativa3");
    case 33: return QStringLiteral("EstadoANorCooperativa1");
    case 34: return QStringLiteral("PatrimonioNorCooperativa1");
    default: return QString();
  }
}

}  // namespace

TF104::TF104(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F104"));
  setWindowTitle(QStringLiteral("Definición de libros oficiales"));
  setTag(104);
  const int alto = AlturaVentana(15, false);
  resize(kAncho, alto > 0 ? alto : kAlto);
  // The step of the statement screen that opens it, read while the
  // hand-over stands.
  paso_ = DatosPrincipal().NumeroPaso;
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesBarra(), .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };

  const int arriba = Barra1->height() + 2;
  Contenedor = new QScrollArea(this);
  Contenedor->setObjectName(QStringLiteral("Contenedor"));
  Contenedor->setGeometry(0, arriba, width(), height() - arriba);
  Contenedor->setWidgetResizable(false);
  Contenedor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Contenedor->viewport()->installEventFilter(this);
  CuadernoPrincipal = new QTabWidget;
  CuadernoPrincipal->setObjectName(QStringLiteral("CuadernoPrincipal"));
  CuadernoPrincipal->setTabPosition(QTabWidget::North);

  const int anchoPrincipal = width() - Contenedor->verticalScrollBar()->sizeHint().width() - 6;
  // Statement pages hold captions, fields and buttons placed here; the
  // tallest decides the pages' height.
  int altoContenido = 0;
  for (const TFamilia& f : kFamilias) {
    auto* familia = new QWidget;
    familia->setObjectName(QString::fromLatin1(f.Pagina));
    auto* capa = new QVBoxLayout(familia);
    capa->setContentsMargins(0, 0, 0, 0);
    auto* cuaderno = new QTabWidget(familia);
    cuaderno->setObjectName(QString::fromLatin1(f.Cuaderno));
    cuaderno->setTabPosition(QTabWidget::East);
    capa->addWidget(cuaderno);
    CuadernoPrincipal->addTab(familia, QString::fromUtf8(f.Titulo));
    Cuadernos.insert(cuaderno->objectName(), cuaderno);
    paginas_.insert(familia->objectName(), familia);
    for (int tipo : kOrdenTipos) {
      const TTipoCatalogo* t = TipoCatalogo(tipo);
      if (!t || t->Cuaderno != cuaderno->objectName()) continue;
      auto* pagina = new QWidget;
      pagina->setObjectName(t->Pagina);
      pagina->setProperty("Tipo", tipo);
      cuaderno->addTab(pagina, t->TituloPagina);
      paginas_.insert(pagina->objectName(), pagina);
    }
  }
  // The fields in the loading order of the kinds, the hidden lines of a
  // kind after its shown ones.
  for (const TTipoCatalogo& t : TiposCatalogo()) {
    QWidget* pagina = paginas_.value(t.Pagina);
    int y = kMargen;
    for (const TFilaCatalogo& fila : FilasCatalogo(t.Tipo)) {
      if (fila.Oculta) {
        auto* c = new TEntrada(this, pagina,
                               {.Name = CampoCatalogo(t.Tipo, fila.Numero), .Left = kMargen, .Top = kMargen,
                                .LongitudEdit = t.Caracteres, .Mayusculas = t.Mayusculas, .Titulo = QString(),
                                .TituloEsp = 0, .EdicionWidth = kCampo, .Visible = false});
        campos_.insert(c->objectName(), c);
        lista_ << c;
        continue;
      }
      const int sangria = kSangria * fila.Sangria;
      auto* etiqueta = new QLabel(fila.Texto, pagina);
      etiqueta->setObjectName(fila.Numero > 0 ? QStringLiteral("Titulo") + CampoCatalogo(t.Tipo, fila.Numero)
                                              : QStringLiteral("Epigrafe%1_%2").arg(t.Tipo).arg(y));
      etiqueta->setWordWrap(true);
      QFont letra = etiqueta->font();
      letra.setBold(fila.Numero == 0);
      etiqueta->setFont(letra);
      const int anchoTitulo = fila.Numero > 0 ? kTitulo - sangria : kTitulo + kMargen + kCampo - sangria;
      const int altoTitulo =
          QFontMetrics(letra).boundingRect(QRect(0, 0, anchoTitulo, 1000), Qt::TextWordWrap, fila.Texto).height() +
          4;
      etiqueta->setGeometry(kMargen + sangria, y, anchoTitulo, altoTitulo);
      int altoFila = altoTitulo;
      if (fila.Numero > 0) {
        auto* c = new TEntrada(this, pagina,
                               {.Name = CampoCatalogo(t.Tipo, fila.Numero), .Left = kMargen + kTitulo + kMargen,
                                .Top = y, .LongitudEdit = t.Caracteres, .Mayusculas = t.Mayusculas,
                                .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = kCampo});
        campos_.insert(c->objectName(), c);
        lista_ << c;
        altoFila = qMax(altoFila, c->height());
        etiqueta->resize(etiqueta->width(), altoFila);
        if (fila.Desglose > 0) {
          auto* b = new TBotonGrafico(pagina, this);
          b->setObjectName(QStringLiteral("Boton") + CampoCatalogo(t.Tipo, fila.Numero));
          b->setTag(fila.Desglose);
          b->setText(QStringLiteral("..."));
          b->setToolTip(QStringLiteral("Desglose de cuentas"));
          b->setFocusPolicy(Qt::NoFocus);
          b->setGeometry(c->geometry().right() + 4, y, 24, qMin(21, c->height()));
          const int tipo = t.Tipo;
          connect(b, &QToolButton::clicked, this, [this, b, tipo] {
            switch (tipo) {
              case 14: BotonBalancePyme1Click(b); break;
              case 13: BotonPyGPymesClick(b); break;
              case 16: BotonAbreviado1Click(b); break;
              case 15: BotonPyGAbreviadaClick(b); break;
              default: BotonNormalClick(b); break;
            }
          });
          Botones << b;
        }
      }
      y += altoFila + 3;
    }
    altoContenido = qMax(altoContenido, y);
  }
  const int altoPaginas = qMax(kAltoPaginas, altoContenido + kMargen);
  // The page's height plus the two tab bars and the frames.
  CuadernoPrincipal->setFixedSize(anchoPrincipal, altoPaginas + 2 * CuadernoPrincipal->tabBar()->sizeHint().height() + 16);
  Contenedor->setWidget(CuadernoPrincipal);
  Cuaderno("CuadernoNormalCooperativa")->setCurrentWidget(Pagina(QStringLiteral("PaginaPatrimonioNorCooperativaB")));

  connect(CuadernoPrincipal, &QTabWidget::currentChanged, this, [this] { CuadernoPrincipalChange(); });
  for (QTabWidget* c : Cuadernos)
    connect(c, &QTabWidget::currentChanged, this, [this, c] { CuadernoChange(c); });

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  // At creation: the top, the PYME family on its balance sheet.
  {
    const QSignalBlocker bloqueo(CuadernoPrincipal);
    CuadernoPrincipal->setCurrentWidget(Pagina(QStringLiteral("PaginaPyme")));
  }
  ArribaDelTodo();
  Loaded();
  Enfocar(QStringLiteral("Cuentas2"));
}

QTabWidget* TF104::Cuaderno(const char* Nombre) const { return Cuadernos.value(QString::fromLatin1(Nombre)); }

TEntrada* TF104::Campo(int Tipo, int Numero) const { return Campo(CampoCatalogo(Tipo, Numero)); }

bool TF104::PaginaMostrada(const QString& Nombre) const {
  QWidget* p = Pagina(Nombre);
  if (!p) return false;
  if (const int i = CuadernoPrincipal->indexOf(p); i >= 0) return CuadernoPrincipal->isTabVisible(i);
  for (QTabWidget* c : Cuadernos)
    if (const int i = c->indexOf(p); i >= 0) return c->isTabVisible(i);
  return false;
}

int TF104::TipoEnVista() const {
  const int f = CuadernoPrincipal->currentIndex();
  if (f < 0 || !CuadernoPrincipal->isTabVisible(f)) return 0;
  QWidget* familia = CuadernoPrincipal->widget(f);
  for (QTabWidget* c : Cuadernos) {
    if (c->parentWidget() != familia) continue;
    const int i = c->currentIndex();
    if (i < 0 || !c->isTabVisible(i)) return 0;
    return c->widget(i)->property("Tipo").toInt();
  }
  return 0;
}

void TF104::PrimeraVez() {
  try {
    CargarDefiniciones();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  ElegirPestanas();
  ArribaDelTodo();
}

void TF104::ElegirPestanas() {
  std::vector<std::unique_ptr<QSignalBlocker>> bloqueos;
  bloqueos.push_back(std::make_unique<QSignalBlocker>(CuadernoPrincipal));
  for (QTabWidget* c : Cuadernos) bloqueos.push_back(std::make_unique<QSignalBlocker>(c));
  if (paso_ != 0) {
    // Only the statement of the step: every other tab hidden.
    for (int i = 0; i < CuadernoPrincipal->count(); ++i) CuadernoPrincipal->setTabVisible(i, false);
    for (QTabWidget* c : Cuadernos)
      for (int i = 0; i < c->count(); ++i) c->setTabVisible(i, false);
    const TTipoCatalogo* t = TipoCatalogo(TipoDePaso(paso_));
    if (!t) return;
    QWidget* familia = Pagina(t->PaginaFamilia);
    QTabWidget* cuaderno = Cuadernos.value(t->Cuaderno);
    QWidget* pagina = Pagina(t->Pagina);
    CuadernoPrincipal->setTabVisible(CuadernoPrincipal->indexOf(familia), true);
    cuaderno->setTabVisible(cuaderno->indexOf(pagina), true);
    CuadernoPrincipal->setCurrentWidget(familia);
    cuaderno->setCurrentWidget(pagina);
    Enfocar(FocoDeTipo(t->Tipo));
    return;
  }
  // The family of the company's book format.
  const char* familia = nullptr;
  switch (ParametrosActual().FormatoLibros) {
    case 0: case 1: familia = "PaginaPyme"; break;
    case 2: familia = "PaginaAbreviado"; break;
    case 3: familia = "PaginaNormal"; break;
    case 4: familia = "PaginaPymesCooperativa"; break;
    case 5: familia = "PaginaAbreviadoCooperativa"; break;
    case 6: familia = "PaginaNormalCooperativa"; break;
    default: break;
  }
  const int formato = ParametrosActual().FormatoLibros;
  for (const TFamilia& f : kFamilias) {
    const int i = CuadernoPrincipal->indexOf(Pagina(QString::fromLatin1(f.Pagina)));
    const bool memoria = qstrcmp(f.Pagina, "PaginaMemoria") == 0;
    CuadernoPrincipal->setTabVisible(i, memoria ? formato >= 0 && formato <= 2
                                                : familia && qstrcmp(f.Pagina, familia) == 0);
  }
  if (familia) CuadernoPrincipal->setCurrentWidget(Pagina(QString::fromLatin1(familia)));
}

void TF104::resizeEvent(QResizeEvent* Evento) {
  TFormulario::resizeEvent(Evento);
  // The scroll box fills the window below the bar.
  if (Contenedor) Contenedor->setGeometry(0, Contenedor->y(), width(), height() - Contenedor->y());
}

void TF104::ArribaDelTodo() { Contenedor->verticalScrollBar()->setValue(0); }

void TF104::Enfocar(const QString& Nombre) {
  TEntrada* c = Nombre.isEmpty() ? nullptr : Campo(Nombre);
  // A line that cannot take the focus is left alone.
  if (c && c->isEnabled() && c->isVisibleTo(this)) c->Foco();
}

void TF104::CuadernoPrincipalChange() {
  ArribaDelTodo();
  QWidget* familia = CuadernoPrincipal->currentWidget();
  const QString nombre = familia ? familia->objectName() : QString();
  static const QList<std::pair<const char*, const char*>> primeras = {
      {"PaginaPyme", "Cuentas2"},
      {"PaginaAbreviado", "BalanceAbreviado2"},
      {"PaginaNormal", "BalanceNormal3"},
      {"PaginaMemoria", "Memoria6_106"},
      {"PaginaAbreviadoCooperativa", "BalanceAbrevCooperativa2"},
  };
  for (const auto& [pagina, foco] : primeras) {
    if (nombre != QLatin1String(pagina)) continue;
    for (QTabWidget* c : Cuadernos)
      if (c->parentWidget() == familia) {
        const QSignalBlocker bloqueo(c);
        c->setCurrentIndex(0);
      }
    Enfocar(QString::fromLatin1(foco));
  }
}

void TF104::CuadernoChange(QTabWidget* Cuaderno) {
  ArribaDelTodo();
  if (QWidget* p = Cuaderno->currentWidget()) Enfocar(FocoDeTipo(p->property("Tipo").toInt()));
}

bool TF104::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto == Contenedor->viewport() && Evento->type() == QEvent::Wheel) {
    // The wheel moves the scroll box itself, by its delta, within its
    // range.
    auto* rueda = static_cast<QWheelEvent*>(Evento);
    QScrollBar* barra = Contenedor->verticalScrollBar();
    const int delta = rueda->angleDelta().y();
    if ((delta > 0 && barra->value() <= barra->minimum()) || (delta < 0 && barra->value() >= barra->maximum()))
      return true;
    barra->setValue(barra->value() - delta);
    return true;
  }
  return TFormulario::eventFilter(Objeto, Evento);
}

void TF104::Barra1Funcion(int Funcion) {
  try {
    if (Funcion == 1) {
      SelectNext();
      if (!GrabarDefiniciones()) return;
      ComprobarBalancePyme();
      ComprobarBalanceAbreviado();
      ComprobarBalanceNormal();
      ComprobarBalanceAbrevCooperativa();
      ComprobarBalancePymCooperativa();
      ComprobarBalanceNorCooperativa();
    } else if (Funcion == 5) {
      CargarDefectos();
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF104::CargarDefiniciones() {
  for (const TTipoCatalogo& t : TiposCatalogo())
    for (const TFilaDefinicion& f : LeerTipoLibro(t.Tipo))
      // A stored row of no line of the screen is left out.
      if (TEntrada* c = Campo(t.Tipo, f.Numero)) c->setText(f.Cuentas);
}

bool TF104::GrabarDefiniciones() {
  QList<TLineaGrabada> lineas;
  for (TEntrada* c : lista_) {
    int tipo = 0, numero = 0;
    if (!LineaDeCampo(c->objectName(), tipo, numero)) continue;
    if (!c->Text().isEmpty()) lineas << TLineaGrabada{tipo, numero, c->Text()};
  }
  QString error;
  if (!GrabarDefinicionesLibro(lineas, error)) {
    MensajeAviso(error);
    return false;
  }
  // The annexes' lists become the installation's defaults once the
  // definitions are stored.
  GrabarClavesAnexos(lineas);
  return true;
}

void TF104::CargarDefectos() {
  const int tipo = TipoEnVista();
  if (tipo == 0) return;
  auto vaciar = [this](int Tipo) {
    for (int n : LineasCatalogo(Tipo))
      if (TEntrada* c = Campo(Tipo, n)) c->setText(QString());
  };
  if (tipo == 60 || tipo == 70) {
    // Both annexes, from the installation's keys.
    for (int anexo : {60, 70}) {
      vaciar(anexo);
      for (const auto& [numero, cuentas] : LeerClaveAnexo(anexo))
        if (TEntrada* c = Campo(anexo, numero)) c->setText(cuentas);
    }
    return;
  }
  vaciar(tipo);
  const int defecto = TipoDefectoLibro(tipo);
  if (defecto == 0) return;
  for (const TFilaDefinicion& f : LeerDefectosLibro(defecto))
    if (TEntrada* c = Campo(tipo, f.Numero)) c->setText(f.Cuentas);
}

void TF104::Comprobar(int Tipo) {
  const QList<TAvisoDefinicion> avisos =
      ComprobarBalanceLibro(Tipo, LeerTipoLibro(Tipo), ParametrosActual().DigitosPlan);
  for (const TAvisoDefinicion& a : avisos) MensajeAviso(a.Linea1, a.Linea2);
}

void TF104::ComprobarBalancePyme() { Comprobar(14); }
void TF104::ComprobarBalanceAbreviado() { Comprobar(16); }
void TF104::ComprobarBalanceNormal() { Comprobar(17); }
// The cooperative checks run only while their balance tab is shown.
void TF104::ComprobarBalanceAbrevCooperativa() {
  if (PaginaMostrada(QStringLiteral("PaginaBalanceAbrevCooperativa"))) Comprobar(24);
}
void TF104::ComprobarBalancePymCooperativa() {
  if (PaginaMostrada(QStringLiteral("PaginaBalancePymCooperativa"))) Comprobar(28);
}
void TF104::ComprobarBalanceNorCooperativa() {
  if (PaginaMostrada(QStringLiteral("PaginaBalanceNorCooperativa"))) Comprobar(31);
}

void TF104::Desglose(int Tipo, QObject* Sender) {
  const auto* boton = dynamic_cast<TBotonGrafico*>(Sender);
  const TDesgloseCatalogo* d = boton ? DesgloseCatalogo(Tipo, boton->Tag()) : nullptr;
  if (!d) return;
  TF104A dialogo(this);
  dialogo.Panel->setTitle(d->Titulo);
  const int usadas = static_cast<int>(qMin<qsizetype>(10, d->Lineas.size()));
  for (int k = 1; k <= 10; ++k) {
    if (k > usadas) {
      dialogo.OcultarLinea(k);
      continue;
    }
    const TLineaDesglose& l = d->Lineas.at(k - 1);
    dialogo.PonerLinea(k, l.Texto, l.Numero == 0, l.Sangrada);
    if (TEntrada* c = Campo(Tipo, l.Numero)) dialogo.Casilla(k)->setText(c->Text());
  }
  dialogo.Ejecutar();
  // However the dialog closed, its lines become the breakdown lists.
  for (int k = 1; k <= usadas; ++k) {
    const TLineaDesglose& l = d->Lineas.at(k - 1);
    if (l.Numero == 0) continue;
    if (TEntrada* c = Campo(Tipo, l.Numero)) c->setText(dialogo.Casilla(k)->Text());
  }
}

void TF104::BotonBalancePyme1Click(QObject* Sender) { Desglose(14, Sender); }
void TF104::BotonPyGPymesClick(QObject* Sender) { Desglose(13, Sender); }
void TF104::BotonAbreviado1Click(QObject* Sender) { Desglose(16, Sender); }
void TF104::BotonPyGAbreviadaClick(QObject* Sender) { Desglose(15, Sender); }
void TF104::BotonNormalClick(QObject* Sender) { Desglose(18, Sender); }
