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
#include "controls/Entrada.h"
#include "controls/FormularioRuta.h"
#include "controls/Iconos.h"

QValidator::State TValidadorCampo::validate(QString& Entrada, int&) const {
  if (Mayusculas) Entrada = Entrada.toUpper();
  const qsizetype largo = SinContarBlancos ? Entrada.size() - Entrada.count(QLatin1Char(' ')) : Entrada.size();
  return Longitud > 0 && largo > Longitud ? Invalid : Acceptable;
}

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

void EntrarCampoEnlazado(TFormulario* Owner, int Barra, QWidget* Control) {
  if (Barra != 0) {
    if (TInterfazBarra* barra = BarraDeFormulario(Owner, Barra); barra && barra->BarraListadosAbierta())
      barra->CerrarBarraListados();
  }
  if (TAplicacion* app = ObtenerAplicacion();
      app && app->BarraConfigurableAbierta && !app->BarraConfigurableEjecucion) {
    if (app->BarraConfigurable && LiberadorBarraConfigurable) LiberadorBarraConfigurable(app->BarraConfigurable);
    app->BarraConfigurable = nullptr;
    app->BarraConfigurableAbierta = false;
    app->NombreBarraPanelPropietario.clear();
  }
  if (Barra != 0) {
    if (TInterfazBarra* principal = BarraDeFormulario(Owner, 1)) principal->setComponenteFoco(Control);
  }
}

void FijarPermitidos(const QString& Caracteres, std::bitset<256>& Permitidos) {
  Permitidos.reset();
  Permitidos.set(8);
  for (QChar c : Caracteres)
    if (c.unicode() <= 255) Permitidos.set(c.unicode());
}

bool FiltrarTeclaCampo(const QKeyEvent& Tecla, const QString& Caracteres, const std::bitset<256>& Permitidos,
                       bool& Cambiado, const TNotifyEvent& OnChange, QObject* Sender) {
  if (Tecla.key() != Qt::Key_Delete) {
    QChar c;
    if (Tecla.key() == Qt::Key_Backspace) {
      c = QChar(8);
    } else {
      const QString texto = Tecla.text();
      if (texto.isEmpty() || texto.at(0).unicode() < 32 || texto.at(0).unicode() == 127) return false;
      if (Tecla.modifiers() & Qt::ControlModifier) return false;
      c = texto.at(0);
    }
    if (!Caracteres.isEmpty() && (c.unicode() > 255 || !Permitidos.test(c.unicode()))) return true;
  }
  Cambiado = true;
  if (OnChange) OnChange(Sender);
  return false;
}

void AvisarSalidaCampo(QObject* Campo, TControlDatos& Datos, const bool& Cambiado, const TNotifyEvent& OnSalida,
                       const TNotifyEvent& OnSalidaconCambio) {
  QPointer<QObject> yo(Campo);
  if (Datos.TipodeBarra() == Detalle && Datos.OnSalidaDetalle) Datos.OnSalidaDetalle(Campo, true);
  if (!yo) return;
  if (OnSalida) OnSalida(Campo);
  if (!yo || !Cambiado) return;
  if (Datos.OnSalidaModificada) Datos.OnSalidaModificada(Datos.NumerodeClave, Campo);
  if (!yo) return;
  if (OnSalidaconCambio) OnSalidaconCambio(Campo);
}

TRuta::TRuta(TFormulario* Owner, QWidget* Parent, const PropiedadesRuta& Propiedades)
    : QWidget(Parent), TComponente(Owner, this), TControlCompuesto(this) {
  Etiqueta = new QLabel(FTitulo, this);
  Etiqueta->move(0, 3);
  Edicion = new TEditVZK(this);
  FValidador = new TValidadorCampo(Edicion);
  FValidador->Longitud = FLongitudEdit;
  Edicion->setValidator(FValidador);
  QFont letra = Edicion->font();
  letra.setBold(true);
  Edicion->setFont(letra);
  Edicion->installEventFilter(this);
  connect(Edicion, &QLineEdit::textChanged, this, [this] {
    if (OnCambio) OnCambio(this);
  });
  Boton = new QToolButton(this);
  Boton->setObjectName(QStringLiteral("Boton"));
  // The folder picture: the desktop theme's folder, or the style's.
  const QString carpeta = FicheroIconoTema(QStringLiteral("folder"));
  Boton->setIcon(carpeta.isEmpty() ? style()->standardIcon(QStyle::SP_DirIcon) : QIcon(carpeta));
  Boton->setFocusPolicy(Qt::ClickFocus);
  connect(Boton, &QToolButton::clicked, this, [this] { ClickenBoton(); });
  setFocusProxy(Edicion);
  Permitidos.set(8);
  PintarEtiqueta(false);
  PintarCampo(false);
  AnchoBoton();
  Aplicar(Propiedades);
}

TRuta::~TRuta() = default;

void TRuta::Aplicar(const PropiedadesRuta& P) {
  if (!P.Name.isEmpty()) setName(P.Name);
  move(P.Left, P.Top);
  setBarra(P.Barra);
  setField(P.Field);
  setTipodeBarra(P.TipodeBarra);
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
  setEnabled(P.Enabled);
  if (!P.Visible) hide();
  Disponer();
}

// ---- Properties ----

void TRuta::setTitulo(const QString& Valor) {
  if (Valor == FTitulo) return;
  FTitulo = Valor;
  Etiqueta->setText(Valor);
  Etiqueta->adjustSize();
}

void TRuta::setTituloPos(TTituloPos Valor) {
  if (Valor == FTituloPos) return;
  FTituloPos = Valor;
  Disponer();
}

void TRuta::setTituloEsp(int Valor) {
  if (Valor == FTituloEsp) return;
  FTituloEsp = Valor;
  Disponer();
}

void TRuta::setText(const QString& Valor) {
  if (Valor == FText) return;
  FText = Valor;
  Edicion->setText(Valor);
}

void TRuta::setLongitudEdit(int Valor) {
  if (Valor == FLongitudEdit) return;
  FLongitudEdit = Valor;
  FValidador->Longitud = Valor;
}

void TRuta::setWidthEntrada(int Valor) {
  if (Valor == FWidthEntrada) return;
  FWidthEntrada = Valor;
  Disponer();
}

void TRuta::setCaracteres(const QString& Valor) {
  if (Valor == FCaracteres) return;
  FCaracteres = Valor;
  FijarPermitidos(Valor, Permitidos);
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
  Etiqueta->adjustSize();
}

void TRuta::setPosicionar(int Valor) {
  FPosicionar = Valor;
  if (Valor != 0) {
    Edicion->setFocus(Qt::OtherFocusReason);
    Edicion->setSelection(Valor, 1);
  }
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
  Etiqueta->adjustSize();
  const int ancho = FWidthEntrada == 1 ? 0 : FWidthEntrada;
  const int boton = Boton->width();
  int izquierda = 0;
  int arriba = 0;
  if (FTituloPos == TTituloPos::Izquierda) {
    Etiqueta->move(0, 3);
    izquierda = FTituloEsp;
    resize(ancho + boton + FTituloEsp + 3, FFontGrande ? 29 : 21);
  } else {
    Etiqueta->move(0, 0);
    arriba = 14;
    resize(ancho + boton + 3, 35);
  }
  Edicion->setGeometry(izquierda, arriba, ancho, 21);
  Edicion->setVisible(ancho > 0);
  Boton->move(izquierda + ancho + 1, arriba);
}

void TRuta::PintarEtiqueta(bool Activa) {
  QPalette paleta = Etiqueta->palette();
  paleta.setColor(QPalette::WindowText, Activa ? ColorLabelActiva : ColorLabelNormal);
  Etiqueta->setPalette(paleta);
  QFont letra = Etiqueta->font();
  letra.setUnderline(Activa);
  Etiqueta->setFont(letra);
}

void TRuta::PintarCampo(bool Activo) {
  QPalette paleta = Edicion->palette();
  paleta.setColor(QPalette::Base, Activo ? ColorCampoActivo : ColorCampoNormal);
  paleta.setColor(QPalette::Text, Activo ? ColorFontActivo : ColorFontNormal);
  Edicion->setPalette(paleta);
}

void TRuta::Pintar() {
  ColorCampoActivo = QColor(192, 192, 192);
  ColorCampoNormal = QColor(255, 255, 255);
  QFont letra = Edicion->font();
  letra.setFamily(QStringLiteral("Verdana"));
  letra.setBold(false);
  Edicion->setFont(letra);
  PintarCampo(Dentro());
  const TAplicacion* app = ObtenerAplicacion();
  if (app && app->DisenoBlanco) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
  }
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

void TRuta::Foco() {
  const int antes = FEntradas;
  Edicion->setFocus(Qt::OtherFocusReason);
  ActualizarDentro();
  if (FEntradas == antes) DoEnter();
  Edicion->selectAll();
}

TInterfazBarra* TRuta::BarraPropia() const { return BarraDeFormulario(Owner(), FBarra); }

void TRuta::DoEnter() {
  ++FEntradas;
  FCambiado = false;
  PintarEtiqueta(true);
  PintarCampo(true);
  Edicion->selectAll();
  EntrarCampoEnlazado(Owner(), FBarra, this);
}

void TRuta::DoExit() {
  QPointer<TRuta> yo(this);
  PintarCampo(false);
  // A typed path is kept in its plain form.
  const QString tecleado = RutaPlana(Edicion->text());
  if (tecleado != FText) FCambiado = true;
  setText(tecleado);
  if (Edicion->text() != FText) Edicion->setText(FText);
  if (OnExit) OnExit(this);
  if (!yo) return;
  PintarEtiqueta(false);
  AvisarSalidaCampo(this, *this, FCambiado, OnSalida, OnSalidaconCambio);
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

// ---- Keys ----

bool TRuta::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto != Edicion || Evento->type() != QEvent::KeyPress) return QWidget::eventFilter(Objeto, Evento);
  return FiltrarTeclaCampo(*static_cast<QKeyEvent*>(Evento), FCaracteres, Permitidos, FCambiado, OnChange, this);
}
