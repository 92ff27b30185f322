#include "filing/P162.h"

#include <QLabel>
#include <QTabWidget>

#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "filing/data/AnexoMemoria.h"
#include "recordbar/EntradaConsulta.h"

namespace {

const TDescripcionAnexo& Descripcion162() {
  static const TDescripcionAnexo d = [] {
    TDescripcionAnexo r;
    r.Pantalla = 162;
    r.Documento = 17;
    r.Titulo = QStringLiteral("Pasivos financieros");
    r.Paso = 14;
    r.PrefijosDefinicion = {QStringLiteral("Cas1"), QStringLiteral("Cas2")};
    r.Calcula = true;
    r.Informe = QStringLiteral("Memoria7");
    r.Paginas = {{QStringLiteral("Pagina1"), {1, 10}, {1, 8}, {1, 0}}};
    r.Fondo = QStringLiteral("Memoria7");
    r.FondoPorPagina = false;
    r.TituloPdf = QStringLiteral("Pasivos financieros ejercicio ");
    r.NombrePdf = QStringLiteral("PASIVO");
    return r;
  }();
  return d;
}

const char* const kCategorias[6] = {"Débitos y partidas a pagar",
                                    "Pasivos a valor razonable con cambios en P. y G.",
                                    "Otros",
                                    "Pasivos financieros a coste amortizado",
                                    "Pasivos financieros mantenidos para negociar",
                                    "TOTAL"};
const char* const kClases[4] = {"Deudas entidades de crédito", "Obligaciones y otros valores", "Derivados y otros",
                                "TOTAL"};
const char* const kVencimientos[10] = {"Deudas con entidades de crédito",
                                       "Acreedores por arrendamiento financiero",
                                       "Otras deudas",
                                       "Deudas con empresas del grupo y asociadas",
                                       "Acreedores comerciales no corrientes",
                                       "Acreedores comerciales y otras ctas. a pagar",
                                       "Proveedores",
                                       "Otros acreedores",
                                       "Deuda con características especiales",
                                       "TOTAL"};
const char* const kAnos[7] = {"Uno", "Dos", "Tres", "Cuatro", "Cinco", "Más de 5", "TOTAL"};

constexpr int kArribaFilas = 86;
constexpr int kRotulos = 8;
constexpr int kAnchoVencimiento = 92;

QString Txt(const char* t) { return QString::fromUtf8(t); }

int AnchoRotulos(QWidget* Pagina, const char* const* Textos, int n, int Sangria = 0) {
  QLabel prueba(Pagina);
  int ancho = 0;
  for (int i = 0; i < n; ++i) ancho = std::max(ancho, prueba.fontMetrics().horizontalAdvance(Txt(Textos[i])));
  return kRotulos + Sangria + ancho + 16;
}

}  // namespace

TF162::TF162(QWidget* Propietario) : TFormularioAnexoMemoria(Descripcion162(), Propietario) {
  for (int pagina = 1; pagina <= 2; ++pagina) {
    QWidget* p = AnadirPagina(pagina == 1 ? QStringLiteral("a)  Largo plazo") : QStringLiteral("b)  Corto plazo"),
                              pagina == 1 ? QStringLiteral("A) PASIVOS FINANCIEROS A LARGO PLAZO")
                                          : QStringLiteral("B) PASIVOS FINANCIEROS A CORTO PLAZO"),
                              QStringLiteral("Pagina%1").arg(pagina));
    const int x = AnchoRotulos(p, kCategorias, 6);
    for (int c = 0; c < 4; ++c) Rotulo(p, Txt(kClases[c]), x + c * AnchoCasilla, 30, AnchoCasilla - 6);
    QList<TFila>& filas = pagina == 1 ? FilasLargo : FilasCorto;
    const int base = pagina * 100;
    for (int r = 1; r <= 6; ++r) {
      TFila f;
      f.Rotulo = Rotulo(p, Txt(kCategorias[r - 1]), kRotulos, 0, 0, r == 6);
      for (int c = 0; c < 4; ++c) {
        TEntrada* e = NuevaCasilla(p, base + 10 * c + r, x + c * AnchoCasilla, 0, c == 3 || r == 6);
        e->OnSalidaconCambio = [this, pagina](QObject*) { pagina == 1 ? CalculosPagina1() : CalculosPagina2(); };
        f.Casillas << e;
      }
      filas << f;
    }
  }

  // The maturities.
  {
    QWidget* p = AnadirPagina(QStringLiteral("c)  Vencimientos"),
                              QStringLiteral("C) VENCIMIENTO DE LAS DEUDAS AL CIERRE DEL EJERCICIO"),
                              QStringLiteral("Pagina4"));
    const int x = AnchoRotulos(p, kVencimientos, 10, 16);
    Rotulo(p, QStringLiteral("Vencimiento en años"), x, 30);
    for (int c = 0; c < 7; ++c) Rotulo(p, Txt(kAnos[c]), x + c * kAnchoVencimiento, 54);
    for (int r = 1; r <= 10; ++r) {
      const int y = 76 + (r - 1) * AltoFila;
      const bool total = r == 6 || r == 10;
      Rotulo(p, Txt(kVencimientos[r - 1]), kRotulos + (r == 7 || r == 8 ? 16 : 0), y + 3, 0, r == 10);
      for (int c = 0; c < 7; ++c) {
        TEntrada* e =
            NuevaCasilla(p, 400 + 10 * c + r, x + c * kAnchoVencimiento, y, total || c == 6, kAnchoVencimiento);
        if (r == 7 || r == 8)
          e->OnSalidaconCambio = [this](QObject*) { CalculosPagina4_1(); };
        else
          e->OnSalidaconCambio = [this](QObject*) { CalculosPagina4(); };
      }
    }
  }

  // The discount lines and credit policies: no totals.
  {
    Pagina5 = AnadirPagina(QStringLiteral("d)  Líneas de descuento"),
                           QStringLiteral("D) LINEAS DE DESCUENTO Y PÓLIZAS DE CRÉDITO AL CIERRE DEL EJERCICIO"),
                           QStringLiteral("Pagina5"));
    const char* const filas[2] = {"Total líneas de descuento", "Total pólizas de crédito"};
    const int x = AnchoRotulos(Pagina5, filas, 2);
    const QStringList columnas = {QStringLiteral("Límite concedido"), QStringLiteral("Dispuesto"),
                                  QStringLiteral("Disponible")};
    for (int c = 0; c < 3; ++c) Rotulo(Pagina5, columnas[c], x + c * AnchoCasilla, 30, AnchoCasilla - 6);
    for (int r = 1; r <= 2; ++r) {
      const int y = 60 + (r - 1) * AltoFila;
      Rotulo(Pagina5, Txt(filas[r - 1]), kRotulos, y + 3);
      for (int c = 0; c < 3; ++c) {
        const int n = 500 + 10 * c + r;
        NuevaCasilla(Pagina5, n, x + c * AnchoCasilla, y, n == 501 || n == 511);
      }
    }
  }

  Loaded();
  OrganizarFormato();
}

void TF162::OrganizarFormato() {
  const bool abreviado = TipoCuentas == 2;
  for (QList<TFila>* filas : {&FilasLargo, &FilasCorto}) {
    const auto colocar = [](TFila& f, int Posicion) { f.Colocar(kArribaFilas + (Posicion - 1) * AltoFila); };
    for (int r = 1; r <= 5; ++r) {
      (*filas)[r - 1].Mostrar(true);
      colocar((*filas)[r - 1], r);
    }
    (*filas)[5].Mostrar(true);
    colocar((*filas)[5], 4);
    if (abreviado) {
      for (int r = 4; r <= 5; ++r) (*filas)[r - 1].Mostrar(false);
    } else {
      for (int r = 1; r <= 3; ++r) (*filas)[r - 1].Mostrar(false);
      colocar((*filas)[3], 1);
      colocar((*filas)[4], 2);
      colocar((*filas)[5], 3);
    }
  }
  Cuaderno->setTabVisible(Cuaderno->indexOf(Pagina5), abreviado);
}

void TF162::CalculosPagina1() { SumarCategorias(100, 6); }
void TF162::CalculosPagina2() { SumarCategorias(200, 6); }

void TF162::CalculosPagina4_1() {
  for (int c = 0; c < 7; ++c) {
    const int b = 400 + 10 * c;
    setImporte(b + 6, Suma({b + 7, b + 8}));
  }
  CalculosPagina4();
}

void TF162::CalculosPagina4() {
  for (int c = 0; c < 6; ++c) {
    const int b = 400 + 10 * c;
    setImporte(b + 10, Suma({b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 9}));
  }
  for (int r = 1; r <= 10; ++r) setImporte(460 + r, Suma({400 + r, 410 + r, 420 + r, 430 + r, 440 + r, 450 + r}));
}

void TF162::CalcularDocumento() {
  TSeleccionAnexo s;
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.DigitosPlan = ParametrosActual().DigitosPlan;
  s.TipoExcluido = 5;
  const QMap<int, double> lineas = CalcularAnexoDefiniciones(70, 100, 200, s, [](int) { return TLadoAnexo::Haber; });
  const bool abreviado = TipoCuentas == 2;
  for (int base : {100, 200})
    for (int c = 0; c < 3; ++c)
      for (int r = abreviado ? 1 : 4; r <= (abreviado ? 3 : 5); ++r) {
        const int n = base + 10 * c + r;
        setImporte(n, lineas.value(n));
      }
  CalculosPagina1();
  CalculosPagina2();
}
