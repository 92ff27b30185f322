#include "shell/CrearFormulario.h"

#include <QRegularExpression>
#include <array>

#include "app/DatosPrincipal.h"
#include "controls/Formulario.h"
#include "recordbar/Barra.h"

namespace {

// Design years handed to a return: none, AnoVersion from AnoVersion1 or
// AnoVersion3, or the monthly and quarterly years.
enum class TAnos { Ninguno, Anual1, Anual3, MensualTrimestral };

struct TFormaEspecial {
  const char* Clase;
  int Numero;
  TAnos Anos;
};

// Returns whose form is not named after its number.
constexpr std::array<TFormaEspecial, 7> formasEspeciales{{
    {"TFModelo347", 52, TAnos::Anual1},
    {"TFModelo123", 75, TAnos::MensualTrimestral},
    {"TFModelo111", 148, TAnos::MensualTrimestral},
    {"TFModelo180", 98, TAnos::Anual1},
    {"TFModelo115", 116, TAnos::MensualTrimestral},
    {"TFModelo390", 140, TAnos::Ninguno},
    {"TFModelo202_2014", 155, TAnos::Anual3},
}};

struct TVariante {
  int Numero;
  int DesdeVersion;
  const char* Anterior;
  const char* Nueva;
};

// Returns whose form changed with the program version.
constexpr std::array<TVariante, 3> variantes{{
    {52, 15200, "TF52", "TFModelo347"},
    {75, 15300, "TF75", "TFModelo123"},
    {148, 15300, "TF148", "TFModelo111"},
}};

// Tax-return screens that always get the help button.
constexpr std::array<int, 17> conAyuda{52,  53,  75,  98,  116, 125, 134, 135, 136,
                                       138, 140, 144, 145, 148, 155, 263, 270};

const TFormaEspecial* FormaEspecial(const QString& Clase) {
  for (const TFormaEspecial& f : formasEspeciales)
    if (Clase == QLatin1String(f.Clase)) return &f;
  return nullptr;
}

// Restores FichaPaso unless the request finished.
class TGuardaFicha {
 public:
  explicit TGuardaFicha(int& Ficha) : ficha(Ficha), anterior(Ficha) {}
  ~TGuardaFicha() {
    if (!hecho) ficha = anterior;
  }
  void Terminar() {
    hecho = true;
    ficha = 0;
  }

 private:
  int& ficha;
  int anterior;
  bool hecho = false;
};

}  // namespace

void TPantallasAbiertas::Registrar(int Numero, TFormulario* Formulario) {
  pantallas.insert(Numero, QPointer<TFormulario>(Formulario));
}

TFormulario* TPantallasAbiertas::Buscar(int Numero) const {
  const auto p = pantallas.constFind(Numero);
  return p == pantallas.constEnd() ? nullptr : p->data();
}

QList<int> TPantallasAbiertas::Numeros() const {
  QList<int> numeros;
  for (auto p = pantallas.constBegin(); p != pantallas.constEnd(); ++p)
    if (!p->isNull()) numeros.append(p.key());
  return numeros;
}

int NumeroDePantalla(const QString& Nombre) {
  static const QRegularExpression forma(QStringLiteral("^F([0-9]+)[A-Z]?$"));
  const QRegularExpressionMatch m = forma.match(Nombre);
  if (!m.hasMatch()) return -1;
  bool ok = false;
  const int numero = m.captured(1).toInt(&ok);
  return ok ? numero : -1;
}

QString NombreDePantalla(int Numero) {
  return QStringLiteral("F%1").arg(Numero, 2, 10, QLatin1Char('0'));
}

QString ClaseDePantalla(int Numero, int Version) {
  for (const TVariante& v : variantes)
    if (v.Numero == Numero)
      return QLatin1String(Version < v.DesdeVersion ? v.Anterior : v.Nueva);
  for (const TFormaEspecial& f : formasEspeciales)
    if (f.Numero == Numero && Numero != 52 && Numero != 75 && Numero != 148)
      return QLatin1String(f.Clase);
  if (Numero == 7) return QStringLiteral("TF07H");
  if (Numero == 8) return QStringLiteral("TF08H");
  return QLatin1Char('T') + NombreDePantalla(Numero);
}

TFabricaPantallas::TFabricaPantallas(const TRegistroPantallas& Registro, TDatosPrincipal& Datos)
    : registro(Registro), datos(Datos) {
  Barras = [](TFormulario& Formulario) {
    std::vector<TBarraAyuda> barras;
    for (TComponente* c : Formulario.Components())
      if (auto* barra = dynamic_cast<TBarra*>(c))
        barras.push_back({barra->TipoBarra() == TbMaestro, [barra] { barra->ColocarBotonAyuda(); }});
    return barras;
  };
}

TFormulario* TFabricaPantallas::CrearFormulario(int Formulario, QString Nombre, int Ayuda,
                                                QWidget* Propietario, int VersionPrograma) {
  TGuardaFicha ficha(datos.FichaPaso);
  if (Formulario == 44 && datos.FichaPaso == 4) Nombre += QStringLiteral(" (plan 1990)");
  if (Formulario == 11) {
    datos.FichaPaso = 4;
    Formulario = 44;
  }

  const QString clase = ClaseDePantalla(Formulario, VersionPrograma);
  const TEntradaPantalla* entrada = registro.Buscar(Formulario, clase);
  if (!entrada || !entrada->Crear) {
    ficha.Terminar();
    return nullptr;
  }

  TFormulario* nueva = entrada->Crear(Propietario);
  if (!nueva) {
    ficha.Terminar();
    return nullptr;
  }

  if (const TFormaEspecial* especial = FormaEspecial(clase)) {
    nueva->setObjectName(NombreDePantalla(especial->Numero));
    if (auto* anos = dynamic_cast<TPantallaConAnos*>(nueva)) {
      switch (especial->Anos) {
        case TAnos::Anual1: anos->AnoVersion = datos.AnoVersion1; break;
        case TAnos::Anual3: anos->AnoVersion = datos.AnoVersion3; break;
        case TAnos::MensualTrimestral:
          anos->AnoVersionMensual = datos.AnoVersion2;
          anos->AnoVersionTrimestral = datos.AnoVersion3;
          break;
        case TAnos::Ninguno: break;
      }
    }
  } else if (nueva->objectName().isEmpty()) {
    nueva->setObjectName(clase.mid(1));
  }
  abiertas.Registrar(Formulario, nueva);

  for (int n : conAyuda)
    if (n == Formulario) Ayuda = 1;
  nueva->setWindowTitle(Nombre);
  if (Ayuda != 0 && Barras)
    for (TBarraAyuda& barra : Barras(*nueva))
      if (barra.Maestro && barra.ColocarBotonAyuda) barra.ColocarBotonAyuda();

  if (Colocar) Colocar(*nueva);
  ficha.Terminar();
  return nueva;
}
