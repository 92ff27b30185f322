#include "analysis/P200A.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>

#include "controls/Iconos.h"

namespace {

const char* const kAyudas[9][4] = {
    {"FONDO DE MANIOBRA",
     "Indica si las exigencias a corto plazo de la empresa están o no cubiertas con el activo corriente y la "
     "situación de liquidez de ésta.",
     "F.M. = ACTIVO CORRIENTE – PASIVO CORRIENTE",
     "• AC >PC  la empresa puede atender sus pagos a corto plazo y seguir desarrollando con normalidad su "
     "actividad\n"
     "• AC < PC el activo no corriente en este caso está financiado con recursos a corto plazo, lo que quiere "
     "decir que la empresa no cuenta con suficientes recursos para hacer frente a sus obligaciones de pago más "
     "inmediatas."},
    {"LIQUIDEZ GENERAL",
     "Establece la capacidad de la empresa para hacer frente a sus deudas a corto realizando sus activos "
     "corrientes.",
     "L. G. = ACTIVO CORRIENTE / PASIVO CORRIENTE",
     "• Si el valor está entre 1 y 2 el activo transformado en liquidez será suficiente para atender el pago de "
     "las deudas que venzan a corto plazo.\n"
     "• Si el valor es menor de 1 podemos tener problemas para pagar las deudas exigibles a corto plazo. Cuanto "
     "menor sea significará un valor mayor  del endeudamiento a corto plazo.\n"
     "• Si el valor es superior a 2 puede significar un exceso de capitales inaplicados y por tanto una menor "
     "rentabilidad total, aunque la capacidad de pago sea elevada."},
    {"TESORERIA (TEST ÁCIDO)",
     "Este ratio se acerca más a la capacidad de la empresa para hacer frente a sus deudas a corto plazo, pues "
     "elimina del numerador la parte menos liquida del activo circulante, es decir, las existencias.",
     "T. = [ACTIVO CORRIENTE – EXISTENCIAS] / PASIVO CORRIENTE",
     "• Si el resultado es igual a 1, la empresa cumple con sus obligaciones a corto plazo.\n"
     "• Si el resultado es mayor que 1, la empresa corre el riesgo de tener activos ociosos.\n"
     "• Si el resultado es menor que 1, la empresa corre el riesgo de no cumplir con sus obligaciones a corto "
     "plazo."},
    {"DISPONIBILIDAD",
     "Acerca más a la capacidad de la empresa para hacer frente a sus deudas más inmediatas, ya que se eliminan, "
     "además de las existencias, todas aquellas partidas que componen el activo circulante, excepto las de "
     "tesorería o que se pueden convertir en tesorería de forma inmediata como las inversiones financieras "
     "temporales.",
     "D. = DISPONIBLE / PASIVO CORRIENTE (DISPONIBLE= Tesoreria + Inversiones Financieras a c/p)",
     "• Si está por debajo de 0,3  la empresa tendrá dificultades de tesorería por lo que indicaría una alarma "
     "por la imposibilidad de hacer frente a los pagos.\n"
     "• Si está entre 0,1 y 0,3,  la empresa tiene buena salud en cuanto a tesorería y fondos para hacer frente "
     "a pagos.\n"
     "• Si es superior a 0,3 no está empleando adecuadamente sus recursos, ya que tendrían un exceso de "
     "tesorería."},
    {"GARANTIA",
     "Es la relación entre el activo total real y los recursos ajenos y mide la capacidad total de la empresa "
     "para afrontar sus deudas reflejando la garantía que ofrece a sus acreedores.",
     "G. = ACTIVO TOTAL/(PASIVO NO CORRIENTE + PASIVO CORRIENTE)",
     "• Si el resultado es muy superior a 2 puede haber un exceso de recursos propios y no aprovecha la "
     "financiación mediante el crédito.\n"
     "• Si el resultado es mayor que 2 la empresa ofrece una garantía adecuada a sus acreedores teniendo bienes "
     "y derechos de cobro para pagar las deudas contraídas.\n"
     "• Si el resultado se encuentra entre 1 y 2 la empresa puede estar demasiado vinculada a sus acreedores.\n"
     "• Si el resultado es menor que 1 la empresa está técnicamente en quiebra."},
    {"ENDEUDAMIENTO TOTAL",
     "Mide la relación entre los fondos totales a corto y largo plazo aportados por los acreedores, y los "
     "aportados por la propia empresa.",
     "R.E.T. = (PASIVO CORRIENTE + PASIVO NO CORRIENTE) / (PATRIMONIO NETO)",
     "• Si el resultado es mayor que 0,5 significa que la empresa está perdiendo autonomía financiera y el "
     "volumen de deudas es excesivo.\n"
     "• Si el resultado es igual  a 0,5 el nivel de endeudamiento es adecuado.\n"
     "• Si el resultado es menor que 0,5 la empresa tiene recursos ociosos."},
    {"CALIDAD DE LA DEUDA",
     "Analiza la composición de la deuda, cuanto mayor sea el porcentaje, más ocupa la deuda a c/p provocando "
     "más peligro de insolvencia y falta de liquidez, mientras que cuanto más ocupe la deuda a l/p más margen "
     "tendrá la empresa para responder a sus deudas.",
     "R.E.C.P. = PASIVO CORRIENTE /( PASIVO CORRIENTE+PASIVO NO CORRIENTE)",
     "• Se considera como valor  aconsejable para este ratio que esté comprendido entre el 20% y el 50%.."},
    {"FINANCIACION", "Indica la relación entre la financiación permanente y la inversión en activos fijos.",
     "R.F. = (PASIVO NO CORRIENTE + PATRIMONIO NETO) / ACTIVO NO CORRIENTE",
     "• Si el resultado es superior a 1 la empresa financia con recursos estables la totalidad de su estructura "
     "fija y una parte del activo corriente.\n"
     "• Si es inferior a 1 la empresa financia una parte de sus inmovilizaciones con el exigible a corto."},
    {"AUTONOMIA",
     "Indica qué porcentaje del activo está financiado por capitales propios o recursos propios (patrimonio "
     "neto).",
     "AUTONOMIA = PATRIMONIO NETO / TOTAL ACTIVO", "• El resultado debe ser superior al 50 %."},
};

QLabel* Etiqueta(QWidget* Padre, const char* Nombre, int Left, int Top, int Ancho, int Alto, bool Ajuste) {
  auto* e = new QLabel(Padre);
  e->setObjectName(QLatin1String(Nombre));
  e->setGeometry(Left, Top, Ancho, Alto);
  e->setWordWrap(Ajuste);
  e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return e;
}

}  // namespace

TAyudaRatio AyudaRatio(int Tag) {
  if (Tag < 1 || Tag > 9) return {};
  const auto& a = kAyudas[Tag - 1];
  return {QString::fromUtf8(a[0]), QString::fromUtf8(a[1]), QString::fromUtf8(a[2]),
          QString::fromUtf8(a[3]).split(QLatin1Char('\n'))};
}

TF200A::TF200A(QWidget* Duena) : QDialog(Duena) {
  setObjectName(QStringLiteral("F200A"));
  setWindowTitle(QStringLiteral("Ayuda"));
  setFixedSize(615, 338);
  setModal(true);
  Panel = new QFrame(this);
  Panel->setObjectName(QStringLiteral("Panel"));
  Panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  Panel->setGeometry(6, 6, 603, 326);
  Imagen = new QLabel(Panel);
  Imagen->setObjectName(QStringLiteral("Imagen"));
  Imagen->setGeometry(10, 10, 48, 48);
  Imagen->setPixmap(IconoTemaNombre(QStringLiteral("dialog-information")).pixmap(48, 48));
  LabelTitulo = Etiqueta(Panel, "LabelTitulo", 70, 12, 520, 20, false);
  QFont f = LabelTitulo->font();
  f.setBold(true);
  f.setUnderline(true);
  LabelTitulo->setFont(f);
  LabelDescripcion = Etiqueta(Panel, "LabelDescripcion", 70, 38, 520, 70, true);
  LabelFormula = Etiqueta(Panel, "LabelFormula", 70, 112, 520, 36, true);
  QFont negrita = LabelFormula->font();
  negrita.setBold(true);
  LabelFormula->setFont(negrita);
  LabelAnalisis = Etiqueta(Panel, "LabelAnalisis", 70, 152, 520, 166, true);
}

void TF200A::Cargar(const TAyudaRatio& a) {
  LabelTitulo->setText(a.Titulo);
  LabelDescripcion->setText(a.Descripcion);
  LabelFormula->setText(a.Formula);
  LabelAnalisis->setText(a.Analisis.join(QLatin1Char('\n')));
}

void TF200A::showEvent(QShowEvent* Evento) {
  QDialog::showEvent(Evento);
  PrimerPaso = true;
}

void TF200A::Ejecutar() {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
  exec();
}
