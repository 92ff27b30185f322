/*
 * Lays out and runs the editor of a statement's account lists. The constructor pairs the caption
 * of each line with a field named after its number, and that name is the sole link between a
 * stored row and its box. The first showing fills the boxes from the stored definition, and the
 * bar then saves them, loads the defaults or changes page. Saving writes the boxes first and
 * afterwards checks the definition as read back from storage.
 */
#include "statements/DefinicionEstado1990.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/data/Definiciones1990.h"

namespace {

constexpr int kAncho = 640;
constexpr int kTitulo = 440;
constexpr int kCampo = 130;
constexpr int kMargen = 8;

// The bar's buttons: the four standard ones off, then the functions from 1.
QStringList Botones(int Tipo) {
  // The position in the list is the function number less one: f[4] raises function 5 and f[6]
  // function 7. Moving an entry needs the same move in Barra1Funcion.
  QStringList f(16);
  const bool pyg = Tipo == 1 || Tipo == 3;
  f[0] = pyg ? QStringLiteral("Diskette*Grabar Definición Pérdidas y Ganancias")
             : QStringLiteral("Diskette*Grabar Definición Balance de Situación");
  if (Tipo == 2) {
    f[3] = QStringLiteral("Anterior*Página 1");
    f[4] = QStringLiteral("Siguiente*Página 2");
    f[6] = QStringLiteral("Proceso*Cargar datos definición por defecto");
  } else {
    f[4] = QStringLiteral("Proceso*Cargar datos definición por defecto");
  }
  return BotonesFunciones(f);
}

// The page of a line: the second page holds the normal balance sheet's
// lines from 200 on.
int PaginaDe(int Tipo, int Numero) { return Tipo == 2 && Numero >= 200 ? 1 : 0; }

}  // namespace

TFDefinicion1990::TFDefinicion1990(int Tipo, int Pantalla, QWidget* Propietario)
    : TFormulario(Propietario), tipo_(Tipo) {
  const TDisenoDefinicion1990& d = DisenoDefinicion1990(Tipo);
  setObjectName(QStringLiteral("F%1").arg(Pantalla));
  setWindowTitle(d.Titulo);
  setTag(Pantalla);
  const TAplicacion* a = ObtenerAplicacion();
  resize(kAncho, a && a->Tamano1024 ? 680 : 532);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = Botones(Tipo), .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };

  // The captions of the statement's lines (the file shipped under
  // install/); a line the file does not name still gets its field.
  QList<TLineaTitulo1990> titulos = a ? LeerLineasTitulo1990(*a, Tipo) : QList<TLineaTitulo1990>();
  for (int n : d.Numeros) {
    bool hay = false;
    for (const TLineaTitulo1990& t : titulos) hay = hay || t.Numero == n;
    // The added line goes after all the captions read, so its field comes last on its page; the
    // blank style leaves it neither bold nor italic.
    if (!hay) titulos << TLineaTitulo1990{n, QLatin1Char(' '), QStringLiteral("Línea %1").arg(n)};
  }
  const int paginas = Tipo == 2 ? 2 : 1;
  const int arriba = Barra1->height() + 4;
  QList<QWidget*> tableros;
  // One running height per page: it starts at the margin, grows with each row and ends as the size
  // of that page's board.
  QList<int> alturas(paginas, kMargen);
  for (int p = 0; p < paginas; ++p) {
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("Pagina%1").arg(p + 1));
    area->setGeometry(4, arriba, kAncho - 8, height() - arriba - 4);
    area->setWidgetResizable(false);
    auto* tablero = new QWidget;
    tablero->setObjectName(QStringLiteral("Tablero%1").arg(p + 1));
    area->setWidget(tablero);
    area->setVisible(p == 0);
    Paginas << area;
    tableros << tablero;
  }
  // A heading takes the page of the next line with a field.
  for (qsizetype i = 0; i < titulos.size(); ++i) {
    const TLineaTitulo1990& t = titulos.at(i);
    int numero = t.Numero;
    for (qsizetype j = i; numero == 0 && j < titulos.size(); ++j) numero = titulos.at(j).Numero;
    const int p = PaginaDe(Tipo, numero);
    QWidget* tablero = tableros.at(p);
    // A reference, so that the addition at the end of the loop advances the height of this page
    // alone.
    int& y = alturas[p];
    auto* etiqueta = new QLabel(t.Texto, tablero);
    etiqueta->setObjectName(t.Numero > 0 ? QStringLiteral("Titulo%1").arg(t.Numero)
                                         : QStringLiteral("Epigrafe%1").arg(i + 1));
    etiqueta->setWordWrap(true);
    QFont letra = etiqueta->font();
    letra.setBold(t.Estilo == QLatin1Char('N'));
    letra.setItalic(t.Estilo == QLatin1Char('C'));
    etiqueta->setFont(letra);
    const int sangria = t.Numero > 0 ? 12 : 0;
    // Measured with the bold or italic font already chosen, since the style changes where the
    // caption wraps; 4 pixels are added to the wrapped text.
    const int alto = QFontMetrics(letra)
                         .boundingRect(QRect(0, 0, kTitulo - sangria, 1000), Qt::TextWordWrap, t.Texto)
                         .height() + 4;
    etiqueta->setGeometry(kMargen + sangria, y, kTitulo - sangria, alto);
    int fila = alto;
    if (t.Numero > 0) {
      auto* c = new TEntrada(this, tablero,
                             {.Name = QStringLiteral("Cuentas%1").arg(t.Numero), .Left = kMargen + kTitulo + 8,
                              .Top = y, .LongitudEdit = d.Caracteres, .Titulo = QString(), .TituloEsp = 0,
                              .EdicionWidth = kCampo});
      Cuentas << c;
      // The row takes the taller of caption and field, and the label is stretched to it. A caption
      // of 20 pixels beside a field of 24 gives a row of 24, and the next starts 28 below.
      fila = qMax(fila, c->height());
      etiqueta->resize(etiqueta->width(), fila);
    }
    y += fila + 4;
  }
  // The scroll areas do not resize their boards, so each board needs its full size here for the
  // area to know how far to scroll.
  for (int p = 0; p < paginas; ++p) tableros.at(p)->resize(kMargen + kTitulo + 8 + kCampo + kMargen + 8, alturas.at(p));
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// Searches by object name. The null result lets the loading methods pass over rows whose line
// number has no field on this screen.
TEntrada* TFDefinicion1990::Campo(int Numero) const {
  const QString nombre = QStringLiteral("Cuentas%1").arg(Numero);
  for (TEntrada* c : Cuentas)
    if (c->objectName() == nombre) return c;
  return nullptr;
}

void TFDefinicion1990::PrimeraVez() { LeerDefinicion(); }

void TFDefinicion1990::Barra1Funcion(int Funcion) {
  try {
    if (Funcion == 1) {
      // Moves the focus on first, so that a field still being edited is left before its text is
      // collected.
      SelectNext();
      GrabarDefinicion();
    } else if (tipo_ == 2 && Funcion == 4) {
      MostrarPagina(0);
    } else if (tipo_ == 2 && Funcion == 5) {
      // Function 5 means page 2 on the normal balance sheet but loading the defaults on the other
      // three, where the defaults have no page buttons to make room for.
      MostrarPagina(1);
    } else if (Funcion == (tipo_ == 2 ? 7 : 5)) {
      CargarDefecto();
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TFDefinicion1990::LeerDefinicion() {
  // Fields without a stored row keep the text they have, as the loop visits the rows and not the
  // fields.
  const QMap<int, QString> filas = LeerDefinicion1990(tipo_);
  for (auto it = filas.cbegin(); it != filas.cend(); ++it)
    if (TEntrada* c = Campo(it.key())) c->setText(it.value());
}

void TFDefinicion1990::CargarDefecto() {
  // Changes the boxes alone; the stored definition stays as it was until function 1 saves them.
  const QMap<int, QString> filas = LeerDefinicionDefecto1990(tipo_);
  for (auto it = filas.cbegin(); it != filas.cend(); ++it)
    if (TEntrada* c = Campo(it.key())) c->setText(it.value());
}

void TFDefinicion1990::GrabarDefinicion() {
  QList<std::pair<int, QString>> lineas;
  // The line number is what follows the 7 letters of "Cuentas": "Cuentas205" gives 205. Fields
  // left empty are handed over as well.
  for (TEntrada* c : Cuentas) lineas.append({c->objectName().mid(7).toInt(), c->Text()});
  QString error;
  if (!GrabarDefinicion1990(tipo_, lineas, error)) {
    MensajeAviso(error);
    return;
  }
  // The check only warns: the definition stays saved as typed.
  ComprobarDefinicion();
}

void TFDefinicion1990::ComprobarDefinicion() {
  for (const QString& m : ComprobarDefinicion1990(tipo_, LeerDefinicion1990(tipo_), ParametrosActual().DigitosPlan))
    MensajeAviso(m, QString());
}

void TFDefinicion1990::MostrarPagina(int Pagina) {
  for (int p = 0; p < Paginas.size(); ++p) Paginas.at(p)->setVisible(p == Pagina);
  if (Pagina < Paginas.size()) Paginas.at(Pagina)->verticalScrollBar()->setValue(0);
}
