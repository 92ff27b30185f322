#include "controls/Ruta.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/EditVZK.h"
#include "controls/FormularioRuta.h"
#include "controls/Iconos.h"

QString RutaPlana(const QString& Texto) {
  QString limpio;
  limpio.reserve(Texto.size());
  for (QChar c : Texto)
    if (c.unicode() >= 32 && c.unicode() != 127) limpio.append(c);
  limpio = limpio.trimmed();
  if (limpio.isEmpty()) return QString();
  limpio = QDir::cleanPath(limpio);
  // Above the root is the root.
  while (limpio.startsWith(QLatin1String("/../"))) limpio.remove(0, 3);
  if (limpio == QLatin1String("/..")) limpio = QStringLiteral("/");
  return limpio;
}

TRuta::TRuta(TFormulario* Owner, QWidget* Parent, const PropiedadesRuta& Propiedades)
    : TCampoTitulado(Owner, Parent) {
  Edicion = NuevaEdicion();
  ValidarEdicion(new TValidadorCampo(Edicion));
  Boton = new QToolButton(this);
  Boton->setObjectName(QStringLiteral("Boton"));
  // The folder picture: the desktop theme's folder, or the style's.
  const QString carpeta = FicheroIconoTema(QStringLiteral("folder"));
  Boton->setIcon(carpeta.isEmpty() ? style()->standardIcon(QStyle::SP_DirIcon) : QIcon(carpeta));
  Boton->setFocusPolicy(Qt::ClickFocus);
  connect(Boton, &QToolButton::clicked, this, [this] { ClickenBoton(); });
  PintarEtiqueta(false);
  PintarEdicion(false);
  AnchoBoton();
  Aplicar(Propiedades);
}

TRuta::~TRuta() = default;

void TRuta::Aplicar(const PropiedadesRuta& P) {
  AplicarEnlace(P);
  setTitulo(P.Titulo);
  setTituloPos(P.TituloPos);
  setTituloEsp(P.TituloEsp);
  setText(P.Text);
  setLongitudEdit(P.LongitudEdit);
  setWidthEntrada(P.WidthEntrada);
  setCaracteres(P.Caracteres);
  setFontGrande(P.FontGrande);
  setObligatorio(P.Obligatorio);
  setNoGrabar(P.NoGrabar);
  setUltimoDetalle(P.UltimoDetalle);
  setNoVisualizarBoton(P.NoVisualizarBoton);
  setBotonPequeno(P.BotonPequeno);
  AplicarEstado(P);
  Disponer();
}

// ---- Properties ----

void TRuta::setText(const QString& Valor) {
  if (Valor == FText) return;
  FText = Valor;
  Edicion->setText(Valor);
}

void TRuta::setWidthEntrada(int Valor) {
  if (Valor == FWidthEntrada) return;
  FWidthEntrada = Valor;
  Disponer();
}

void TRuta::setFontGrande(bool Valor) {
  if (Valor == FFontGrande) return;
  FFontGrande = Valor;
  // The height waits for the next layout, which also looks at the title.
  resize(width(), Valor ? 28 : 21);
  for (QWidget* w : {static_cast<QWidget*>(Etiqueta), static_cast<QWidget*>(Edicion)}) {
    QFont letra = w->font();
    letra.setPointSize(Valor ? 12 : 8);
    w->setFont(letra);
  }
  Etiqueta->resize(Etiqueta->width(), Etiqueta->sizeHint().height());
}

void TRuta::setNoVisualizarBoton(bool Valor) {
  if (Valor == FNoVisualizarBoton) return;
  FNoVisualizarBoton = Valor;
  AnchoBoton();
  Disponer();
}

void TRuta::setBotonPequeno(bool Valor) {
  if (Valor == FBotonPequeno) return;
  FBotonPequeno = Valor;
  AnchoBoton();
  Disponer();
}

void TRuta::AnchoBoton() {
  const int ancho = FNoVisualizarBoton ? 0 : FBotonPequeno ? 20 : 30;
  Boton->resize(ancho, 21);
  Boton->setVisible(ancho > 0);
}

// ---- Layout and looks ----

void TRuta::Disponer() {
  const int ancho = FWidthEntrada == 1 ? 0 : FWidthEntrada;
  const int boton = Boton->width();
  int izquierda = 0;
  int arriba = 0;
  if (FTituloPos == TTituloPos::Izquierda) {
    ColocarTitulo(0, 3, FTituloEsp);
    izquierda = FTituloEsp;
    resize(ancho + boton + FTituloEsp + 3, FFontGrande ? 29 : 21);
  } else {
    ColocarTitulo(0, 0, ancho + boton + 3);
    arriba = 14;
    resize(ancho + boton + 3, 35);
  }
  Edicion->setGeometry(izquierda, arriba, ancho, 21);
  Edicion->setVisible(ancho > 0);
  Boton->move(izquierda + ancho + 1, arriba);
}

void TRuta::Pintar() {
  ColorCampoActivo = QColor(192, 192, 192);
  ColorCampoNormal = QColor(255, 255, 255);
  QFont letra = Edicion->font();
  letra.setFamily(QStringLiteral("Verdana"));
  letra.setBold(false);
  Edicion->setFont(letra);
  PintarEdicion(Dentro());
  FondoDisenoBlanco();
}

// ---- Value ----

QVariant TRuta::Valor() const { return FText; }

void TRuta::setValor(const QVariant& Valor) {
  if (ValoresIguales(Valor, this->Valor())) return;
  if (EsNuloOVacio(Valor)) {
    setText(QString());
  } else {
    const QString texto = Valor.toString();
    if (texto.size() > FLongitudEdit) {
      MensajeAviso(QStringLiteral("Ruta demasiado larga"),
                   QStringLiteral("Debe seleccionar una ruta que no supere los ") +
                       QString::number(FLongitudEdit) + QStringLiteral(" caracteres"));
      setText(QString());
    } else {
      setText(texto);
    }
  }
  if (OnTexto) OnTexto(this);
}

// ---- Focus ----

void TRuta::Foco() { EnfocarEdicion(); }

void TRuta::DoEnter() {
  EmpezarEntrada();
  PintarEdicion(true);
  Edicion->selectAll();
  AnunciarFoco();
}

void TRuta::DoExit() {
  PintarEdicion(false);
  // A typed path is kept in its plain form.
  const QString tecleado = RutaPlana(Edicion->text());
  if (tecleado != FText) FCambiado = true;
  setText(tecleado);
  if (Edicion->text() != FText) Edicion->setText(FText);
  TerminarSalida();
}

// ---- The folder button ----

void TRuta::ClickenBoton() {
  QPointer<TRuta> yo(this);
  // The button takes no focus from the keyboard: a click from elsewhere
  // enters the field first.
  if (!Dentro()) Foco();
  delete Formulario;
  Formulario = new TFormularioRuta(this);
  Formulario->RutaInicial = FText;
  Formulario->Execute();
  if (!yo || !Formulario) return;
  const QString leida = Formulario->RutaLeida;
  if (!leida.isEmpty() && leida != Valor().toString()) {
    setValor(leida);
    if (!yo) return;
    FCambiado = true;
  }
  if (OnTexto || leida.isEmpty()) {
    Foco();
    return;
  }
  Edicion->setFocus(Qt::OtherFocusReason);
  if (Owner()) Owner()->SelectNext(true);
}
