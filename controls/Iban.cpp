#include "controls/Iban.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>

#include "app/Aplicacion.h"
#include "common/CodigosIdentificacion.h"
#include "common/FuncionesNumeros.h"
#include "common/Mensajes.h"
#include "common/NormalizacionCampos.h"
#include "controls/EditVZK.h"
#include "controls/Ruta.h"
#include "data/Referencias.h"

namespace {

// Groups of four characters separated by single blanks.
QString EnGrupos(const QString& Texto) {
  QStringList grupos;
  for (int i = 0; i < Texto.size(); i += 4) grupos.append(Texto.mid(i, 4));
  return grupos.join(QLatin1Char(' '));
}

QString Banco(const QString& Entidad) {
  QString nombre;
  bool ok = false;
  const int codigo = Entidad.toInt(&ok);
  if (ok) NombreBanco(codigo, nombre);
  return nombre;
}

bool EsLetraAZ(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

QColor ColorDeTColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

TIban::TIban(TFormulario* Owner, QWidget* Parent, const PropiedadesIban& Propiedades)
    : QWidget(Parent), TComponente(Owner, this), TControlCompuesto(this) {
  Etiqueta = new QLabel(QStringLiteral("Título"), this);
  Etiqueta->move(0, 3);
  Edicion = new TEditVZK(this);
  FValidador = new TValidadorCampo(Edicion);
  FValidador->Longitud = FLongitudEdit;
  FValidador->Mayusculas = true;
  // An account may be pasted in groups of four: its blanks go on leaving.
  FValidador->SinContarBlancos = true;
  Edicion->setValidator(FValidador);
  QFont letra = Edicion->font();
  letra.setBold(true);
  Edicion->setFont(letra);
  Edicion->installEventFilter(this);
  connect(Edicion, &QLineEdit::textChanged, this, [this] {
    if (!CambiodeClave && OnCambio) OnCambio(this);
  });
  Salida = new QLineEdit(this);
  Salida->setObjectName(QStringLiteral("Salida"));
  Salida->setEnabled(false);
  Salida->setReadOnly(true);
  Salida->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(Edicion);
  Permitidos.set(8);
  Etiqueta->setText(FTitulo);
  Edicion->resize(FEdicionWidth, 21);
  Salida->resize(FSalidaWidth, 21);
  PintarEtiqueta(false);
  PintarCampos(false);
  Aplicar(Propiedades);
}

TIban::~TIban() = default;

void TIban::Aplicar(const PropiedadesIban& P) {
  if (!P.Name.isEmpty()) setName(P.Name);
  move(P.Left, P.Top);
  setBarra(P.Barra);
  setField(P.Field);
  setTipodeBarra(P.TipodeBarra);
  setTitulo(P.Titulo);
  setTituloPos(P.TituloPos);
  setTituloEsp(P.TituloEsp);
  setCentrarTitulo(P.CentrarTitulo);
  setText(P.Text);
  setLongitudEdit(P.LongitudEdit);
  setEdicionWidth(P.EdicionWidth);
  setSalidaWidth(P.SalidaWidth);
  setTamano(P.Tamano);
  setEtiquetaColor(P.EtiquetaColor);
  setEtiquetaNegrita(P.EtiquetaNegrita);
  setCaracteres(P.Caracteres);
  setObligatorio(P.Obligatorio);
  setNoGrabar(P.NoGrabar);
  setUltimoDetalle(P.UltimoDetalle);
  setEnabled(P.Enabled);
  if (!P.Visible) hide();
  Disponer();
}

// ---- Properties ----

void TIban::setTitulo(const QString& Valor) {
  if (Valor == FTitulo) return;
  FTitulo = Valor;
  Etiqueta->setText(Valor);
  Etiqueta->adjustSize();
}

void TIban::setTituloPos(TTituloPos Valor) {
  if (Valor == FTituloPos) return;
  FTituloPos = Valor;
  Disponer();
}

void TIban::setTituloEsp(int Valor) {
  if (Valor == FTituloEsp) return;
  FTituloEsp = Valor;
  Disponer();
}

void TIban::setCentrarTitulo(bool Valor) {
  if (Valor == FCentrarTitulo) return;
  FCentrarTitulo = Valor;
  Disponer();
}

void TIban::setLongitudEdit(int Valor) {
  if (Valor == FLongitudEdit) return;
  FLongitudEdit = Valor;
  FValidador->Longitud = Valor;
}

void TIban::setEdicionWidth(int Valor) {
  if (Valor == FEdicionWidth) return;
  FEdicionWidth = Valor;
  Edicion->resize(Valor, Edicion->height());
  Disponer();
}

void TIban::setSalidaWidth(int Valor) {
  if (Valor == FSalidaWidth) return;
  FSalidaWidth = Valor;
  Salida->resize(Valor == 1 ? 0 : Valor, Salida->height());
  Salida->setVisible(Valor != 1 && Valor != 0);
  Disponer();
}

int TIban::Alto() const {
  switch (FTamano) {
    case TaGrande:
      return 28;
    case TaPequeno:
      return 19;
    case TaSuperpequeno:
      return 13;
    default:
      return 21;
  }
}

void TIban::setTamano(TTamano Valor) {
  if (Valor == FTamano) return;
  FTamano = Valor;
  const int puntos = Valor == TaGrande ? 12 : Valor == TaNormal ? 8 : 7;
  for (QWidget* w : {static_cast<QWidget*>(Etiqueta), static_cast<QWidget*>(Edicion),
                     static_cast<QWidget*>(Salida)}) {
    QFont letra = w->font();
    if (w != Etiqueta) letra.setFamily(QStringLiteral("Verdana"));
    letra.setPointSize(puntos);
    w->setFont(letra);
  }
  Etiqueta->adjustSize();
  for (QLineEdit* caja : {static_cast<QLineEdit*>(Edicion), Salida}) {
    caja->setFrame(Valor != TaSuperpequeno);
    caja->resize(caja->width(), Alto());
  }
}

void TIban::setEtiquetaColor(ColoresEtiqueta Valor) {
  if (Valor == FEtiquetaColor) return;
  FEtiquetaColor = Valor;
  PintarEtiqueta(false);
}

void TIban::setEtiquetaNegrita(bool Valor) {
  if (Valor == FEtiquetaNegrita) return;
  FEtiquetaNegrita = Valor;
  PintarEtiqueta(false);
}

void TIban::setCaracteres(const QString& Valor) {
  if (Valor == FCaracteres) return;
  FCaracteres = Valor;
  FijarPermitidos(Valor, Permitidos);
}

void TIban::setPosicionar(int Valor) {
  FPosicionar = Valor;
  if (Valor != 0) {
    Edicion->setFocus(Qt::OtherFocusReason);
    Edicion->setSelection(Valor, 1);
  }
}

// ---- Layout and looks ----

void TIban::Disponer() {
  Etiqueta->adjustSize();
  const int salida = Salida->width();
  if (FTituloPos == TTituloPos::Izquierda) {
    Etiqueta->move(0, 3);
    Edicion->move(FTituloEsp, 0);
    resize(FEdicionWidth + salida + FTituloEsp + 2, Alto() == 28 ? 29 : Alto());
  } else {
    int izquierda = 0;
    if (FCentrarTitulo) izquierda = (FEdicionWidth - Etiqueta->fontMetrics().horizontalAdvance(FTitulo)) / 2;
    Etiqueta->move(izquierda, 0);
    Edicion->move(0, 14);
    resize(FEdicionWidth + salida + 2, 35);
  }
  Salida->move(Edicion->x() + FEdicionWidth + 2, Edicion->y());
}

void TIban::PintarEtiqueta(bool Activa) {
  QColor color = ColorLabelNormal;
  if (Activa) {
    color = ColorLabelActiva;
  } else {
    switch (FEtiquetaColor) {
      case aeNormal:
        break;
      case ceRojo:
        color = QColor(255, 0, 0);
        break;
      case ceVerde:
        color = QColor(0, 128, 0);
        break;
      case ceNegro:
        color = QColor(0, 0, 0);
        break;
      case ceGris:
        color = QColor(128, 128, 128);
        break;
    }
  }
  QPalette paleta = Etiqueta->palette();
  paleta.setColor(QPalette::WindowText, color);
  Etiqueta->setPalette(paleta);
  QFont letra = Etiqueta->font();
  letra.setUnderline(Activa);
  letra.setBold(FEtiquetaNegrita);
  Etiqueta->setFont(letra);
}

void TIban::PintarCampos(bool Activo) {
  QPalette paleta = Edicion->palette();
  paleta.setColor(QPalette::Base, Activo ? ColorCampoActivo : ColorCampoNormal);
  paleta.setColor(QPalette::Text, Activo ? ColorFontActivo : ColorFontNormal);
  Edicion->setPalette(paleta);
  QPalette salida = Salida->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    salida.setColor(g, QPalette::Base, ColorCampoNormal);
  Salida->setPalette(salida);
}

void TIban::Pintar() {
  const TAplicacion* app = ObtenerAplicacion();
  if (!app) {
    ColorCampoActivo = QColor(192, 192, 192);
    ColorCampoNormal = Qt::white;
  } else if (!app->FormatoAntiguo) {
    ColorCampoActivo = FTamano == TaSuperpequeno ? QColor(Qt::white) : QColor(192, 192, 192);
    ColorCampoNormal = FTamano == TaSuperpequeno ? QColor(200, 220, 244) : QColor(Qt::white);
  } else {
    ColorCampoActivo = Qt::white;
    ColorCampoNormal = ColorDeTColor(app->ColorEntrada);
  }
  for (QLineEdit* caja : {static_cast<QLineEdit*>(Edicion), Salida}) {
    QFont letra = caja->font();
    letra.setBold(false);
    caja->setFont(letra);
  }
  PintarCampos(Dentro());
  if (app && app->DisenoBlanco) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
  }
}

// ---- Text, display and check ----

bool TIban::SoloMostrar() const {
  if (FBarra == 0) return false;
  const TInterfazBarra* barra = BarraDeFormulario(Owner(), FBarra);
  return !barra || barra->EstaLeyendo();
}

void TIban::setText(const QString& Valor) {
  if (Valor != FText) FText = Valor;
  MostrarYComprobar(SoloMostrar());
}

void TIban::Mostrar(const QString& TextoEdicion, const QString& TextoSalida) {
  Edicion->setText(TextoEdicion);
  Salida->setText(TextoSalida);
}

void TIban::Vaciar() {
  FText.clear();
  Mostrar(QString(), QString());
}

bool TIban::ValidarIBANExtrajero(const QString& Texto, QString& TextoSalida) const {
  return ::ValidarIBANExtrajero(Texto, TextoSalida);
}

void TIban::MostrarYComprobar(bool SoloMostrar) {
  QPointer<TIban> yo(this);
  const QString texto = FText;
  if (texto.trimmed().isEmpty()) {
    Mostrar(QString(), QString());
    return;
  }
  auto rechazar = [&] {
    if (!yo) return;
    Vaciar();
    Foco();
  };
  if (!EsLetraAZ(texto.at(0))) {
    // A Spanish account code, shown as its IBAN.
    if (!SoloMostrar && !ComprobarCCC(texto)) return rechazar();
    if (!yo) return;
    const QString ccc = texto.left(20);
    const QString iban = QStringLiteral("ES") + EnteroATexto(DigitosControlIBAN(ccc), 2);
    Mostrar(iban + QLatin1Char(' ') + EnGrupos(ccc), Banco(ccc.left(4)));
    return;
  }
  if (texto.startsWith(QLatin1String("ES"))) {
    if (!SoloMostrar) {
      if (texto.size() != 24) {
        MensajeAviso(QStringLiteral("Formato de IBAN incorrecto (24 caracteres)"));
        return rechazar();
      }
      const QString ccc = texto.mid(4, 20);
      const bool valido =
          ValidarCCC(ccc, false) && EnteroATexto(DigitosControlIBAN(ccc), 2) == texto.mid(2, 2);
      if (!yo) return;
      if (!valido && !Confirmar(QStringLiteral("El código IBAN es incorrecto"),
                                QStringLiteral("Confirme si desea mantener el dato introducido"), false))
        return rechazar();
      if (!yo) return;
    }
    Mostrar(EnGrupos(texto), Banco(texto.mid(4, 4)));
    return;
  }
  // A foreign IBAN: its country and length. While a record is read the
  // stored text is only shown, never emptied.
  QString pais;
  if (SoloMostrar) {
    const TBanco* banco = BancoExtranjero(texto);
    if (banco && banco->Longitud == texto.size()) pais = QStringLiteral("IBAN de ") + banco->NomPais;
  } else if (!ValidarIBANExtrajero(texto, pais)) {
    return rechazar();
  }
  if (!yo) return;
  Mostrar(EnGrupos(texto), pais);
}

// ---- Value ----

QVariant TIban::Valor() const { return FText; }

void TIban::setValor(const QVariant& Valor) {
  if (ValoresIguales(Valor, this->Valor())) return;
  QPointer<TIban> yo(this);
  if (EsNuloOVacio(Valor)) {
    setText(QString());
  } else {
    const QString texto = Valor.toString();
    if (texto.size() > FLongitudEdit) {
      MensajeAviso(QStringLiteral("Iban incorrecto (maximo ") + QString::number(FLongitudEdit) +
                   QStringLiteral(" caracteres)"));
      if (!yo) return;
      setText(QString());
    } else {
      setText(texto);
    }
  }
  if (yo && OnTexto) OnTexto(this);
}

// ---- Focus ----

void TIban::Foco() {
  const int antes = FEntradas;
  Edicion->setFocus(Qt::OtherFocusReason);
  ActualizarDentro();
  if (FEntradas == antes) DoEnter();
  Edicion->selectAll();
}

void TIban::DoEnter() {
  ++FEntradas;
  FCambiado = false;
  PintarEtiqueta(true);
  PintarCampos(true);
  EntrarCampoEnlazado(Owner(), FBarra, this);
  // The account is edited bare, without the blanks between groups.
  if (!FText.trimmed().isEmpty()) {
    const QScopedValueRollback<bool> clave(CambiodeClave, true);
    Edicion->setText(NormalizarTexto(FText, 2, FLongitudEdit).trimmed());
  }
  FMostradoAlEntrar = Edicion->text();
  Edicion->selectAll();
}

void TIban::DoExit() {
  QPointer<TIban> yo(this);
  PintarCampos(false);
  if (Edicion->text() != FMostradoAlEntrar) FCambiado = true;
  QString tecleado = Edicion->text();
  tecleado.remove(QLatin1Char(' '));
  setText(tecleado);
  if (!yo) return;
  if (OnExit) OnExit(this);
  if (!yo) return;
  PintarEtiqueta(false);
  AvisarSalidaCampo(this, *this, FCambiado, OnSalida, OnSalidaconCambio);
}

// ---- Keys ----

bool TIban::eventFilter(QObject* Objeto, QEvent* Evento) {
  if (Objeto != Edicion || Evento->type() != QEvent::KeyPress) return QWidget::eventFilter(Objeto, Evento);
  return FiltrarTeclaCampo(*static_cast<QKeyEvent*>(Evento), FCaracteres, Permitidos, FCambiado, OnChange, this);
}
