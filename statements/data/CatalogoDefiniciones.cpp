#include "statements/data/CatalogoDefiniciones.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

// The headings and lines of every kind (CatalogoDefiniciones.txt, built
// in as one text).
extern const char* const kTextoCatalogoDefiniciones;

namespace {

struct TDesgloseFuente {
  QList<int> Tipos;
  int Tag;
  // The line beside the button, per kind of Tipos.
  QList<int> Junto;
  const char* Titulo;
  // "NUM|caption" lines, "=caption" headings, ">" in front of an indented
  // line, separated by ";"; "+k" in front of a line kind k alone has.
  const char* Lineas;
};

const TDesgloseFuente kDesgloses[] = {
    {{14, 16}, 1, {2, 2}, "Inmovilizado intangible", "30|Fondo de comercio;31|Resto"},
    {{14, 16}, 2, {5, 5}, "Inversiones en empresas del grupo a largo plazo", "32|Instrumentos de patrimonio;33|Resto"},
    {{14, 16}, 3, {6, 6}, "Inversiones financieras a largo plazo", "34|Instrumentos de patrimonio;35|Resto"},
    {{14, 16}, 4, {14, 15}, "Inversiones en empresas del grupo a corto plazo",
     "36|Instrumentos de patrimonio;37|Resto"},
    {{14, 16}, 5, {15, 16}, "Inversiones financieras a corto plazo", "38|Instrumentos de patrimonio;39|Resto"},
    {{13, 15}, 1, {5, 5}, "Otros ingresos de explotación",
     "=Ingresos accesorios y otros de gestión corriente;>30|Ingresos por arrendamientos;>31|Resto;"
     "32|Subvenciones de explotación incorporadas"},
    {{13, 15}, 2, {6, 6}, "Gastos de personal",
     "33|Sueldos y salarios y asimilados;34|Indemnizaciones;35|Seguridad Social a cargo de la empresa;"
     "36|Retribuciones a largo plazo mediante aportación;37|Retribuciones mediante elementos patrimoniales;"
     "38|Otros gastos sociales;+15 58|Provisiones"},
    {{13, 15}, 3, {11, 11}, "Deterioro y resultado por enajenaciones del inmovilizado",
     "=Deterioro y pérdidas;>39|Deterioros;>40|Reversión de deterioros;=Resultados por enajenaciones y otras;"
     ">41|Beneficios;>42|Pérdidas"},
    {{13, 15}, 4, {13, 13}, "Otros ingresos financieros",
     "=De participaciones en instrumentos de patrimonio;>43|En empresas del grupo y asociadas;>44|En terceros;"
     "=De valores negociables y otros instrumentos financieros;>45|De empresas del grupo y asociadas;"
     ">46|De terceros"},
    {{13, 15}, 5, {14, 14}, "Gastos financieros",
     "47|Por deudas con empresas del grupo y asociadas;48|Por deudas con terceros;"
     "49|Por actualización de provisiones"},
    {{13, 15}, 6, {17, 17}, "Deterioro y resultado por enajenación de instrumentos financieros",
     "=Deterioros y pérdidas;>50|Deterioros empresas del grupo a largo plazo;>51|Deterioros otras empresas;"
     ">52|Reversión de deterioros emp. grupo a l.p.;>53|Reversión de deterioros otras empresas;"
     "=Resultados por enajenación y otras;>54|Beneficios empresas del grupo a largo plazo;"
     ">55|Beneficios otras empresas;>56|Pérdidas empresas del grupo a largo plazo;>57|Pérdidas otras empresas"},
    {{18}, 1, {13}, "Ingresos accesorios y otros de gestión corriente", "62|Ingresos por arrendamientos;63|Resto"},
    {{18}, 2, {16}, "Sueldos, salarios y asimilados",
     "64|Sueldos y salarios;65|Indemnizaciones;66|Retribuciones instrumentos patrimonio"},
    {{18}, 3, {17}, "Cargas sociales", "67|Seguridad Social;68|Retribuciones;69|Otros gastos sociales"},
    {{18}, 4, {28}, "Deterioro y pérdidas", "70|Deterioros;71|Reversión de deterioros"},
    {{18}, 5, {29}, "Resultados por enajenaciones y otras", "72|Beneficios;73|Pérdidas"},
    {{18}, 6, {48}, "Deterioros y pérdidas",
     "74|Deterioro empresa de grupo;75|Deterioro otras empresas;76|Reversión de deterioro;"
     "77|Reversión de otros deterioros"},
    {{18}, 7, {49}, "Resultados por enajenaciones y otras",
     "78|Beneficios empresa de grupo;79|Beneficios otras empresas;80|Pérdidas empresas de grupo;"
     "81|Pérdidas otras empresas"},
};

// The notes annexes 6 and 7: NUM = term x 100 + column x 10 + row, every
// combination a field, the rows in two frames.
struct TRejillaFuente {
  int Tipo;
  const char* Terminos[2];
  const char* Columnas[3];
  // The rows of the frame "Formato Abreviado", then of "Formato Pyme".
  QList<const char*> Abreviado;
  QList<const char*> Pyme;
};

const TRejillaFuente kRejillas[] = {
    {60,
     {"A) ACTIVOS FINANCIEROS A LARGO PLAZO", "B) ACTIVOS FINANCIEROS A CORTO PLAZO"},
     {"Instrumentos de patrimonio", "Valores representativos deuda", "Créditos derivados y otros"},
     {"- Activos a valor razonable con cambio en PyG", "- Inversiones mantenidas hasta el vencimiento",
      "- Préstamos y partidas a cobrar", "- Activos disponibles para la venta", "- Derivados de cobertura"},
     {"- Activos financieros mantenidos para negociar", "- Activos financieros a coste amortizado",
      "- Activos financieros a coste"}},
    {70,
     {"A) PASIVOS FINANCIEROS A LARGO PLAZO", "B) PASIVOS FINANCIEROS A CORTO PLAZO"},
     {"Deudas entidades de crédito", "Obligaciones y otros valores", "Derivados y otros"},
     {"- Débitos y partidas a pagar", "- Pasivos a valor razonable con cambios en PyG", "- Otros"},
     {"- Pasivos financieros a coste amortizado", "- Pasivos financieros mantenidos para negociar"}},
};

TTipoCatalogo T(int Tipo, const char* Prefijo, const char* PaginaFamilia, const char* TituloFamilia,
                const char* Cuaderno, const char* Pagina, const char* TituloPagina) {
  TTipoCatalogo t;
  t.Tipo = Tipo;
  t.Prefijo = QString::fromUtf8(Prefijo);
  t.PaginaFamilia = QString::fromUtf8(PaginaFamilia);
  t.TituloFamilia = QString::fromUtf8(TituloFamilia);
  t.Cuaderno = QString::fromUtf8(Cuaderno);
  t.Pagina = QString::fromUtf8(Pagina);
  t.TituloPagina = QString::fromUtf8(TituloPagina);
  const bool anexo = Tipo == 50 || Tipo == 60 || Tipo == 70;
  t.Caracteres = anexo ? 255 : 150;
  t.Mayusculas = !anexo;
  t.Columnas = Tipo == 20 || Tipo == 22 || Tipo == 23 || Tipo == 27 || Tipo == 30 || Tipo == 34;
  return t;
}

// The indentation a caption's numbering gives: "A)" 0, "A-1)" and roman
// numerals 1, "1." 2, "a)" and "- " 3, "a1)" 4; plain texts 0.
int Sangria(const QString& Texto) {
  static const QList<std::pair<QRegularExpression, int>> reglas = {
      {QRegularExpression(QStringLiteral("^[A-Z]-?\\d\\) ")), 1},
      {QRegularExpression(QStringLiteral("^[A-Z]\\) ")), 0},
      {QRegularExpression(QStringLiteral("^[IVX]+\\. ")), 1},
      {QRegularExpression(QStringLiteral("^\\d+\\. ")), 2},
      {QRegularExpression(QStringLiteral("^[a-z] ?\\d\\) ")), 4},
      {QRegularExpression(QStringLiteral("^[a-z]\\) ")), 3},
      {QRegularExpression(QStringLiteral("^- ")), 3},
  };
  for (const auto& [regla, nivel] : reglas)
    if (regla.match(Texto).hasMatch()) return nivel;
  return 0;
}

struct TCatalogo {
  QList<TTipoCatalogo> Tipos;
  QMap<int, QList<TFilaCatalogo>> Filas;
  QList<TDesgloseCatalogo> Desgloses;
};

void AnadirFila(QList<TFilaCatalogo>& Filas, int Tipo, int Numero, const QString& Texto) {
  TFilaCatalogo f;
  f.Tipo = Tipo;
  f.Numero = Numero;
  f.Texto = Texto;
  f.Sangria = Sangria(Texto);
  Filas << f;
}

TCatalogo Construir() {
  TCatalogo c;
  c.Tipos = {
      T(14, "Cuentas", "PaginaPyme", "Pymes", "CuadernoPymes", "PaginaBalancePymes", "Balance"),
      T(13, "PyGPyme", "PaginaPyme", "Pymes", "CuadernoPymes", "PaginaPyGPymes", "Pérdidas y Ganancias"),
      T(23, "PatrimonioPyme", "PaginaPyme", "Pymes", "CuadernoPymes", "PaginaPatrimonioPymes",
        "Cambios en el patrimonio neto"),
      T(16, "BalanceAbreviado", "PaginaAbreviado", "Abreviado", "CuadernoAbreviado", "PaginaBalanceAbreviado",
        "Balance"),
      T(15, "PyGAbreviado", "PaginaAbreviado", "Abreviado", "CuadernoAbreviado", "PaginaPyGAbreviado",
        "Pérdidas y Ganancias"),
      T(21, "EstadoAbreviado", "PaginaAbreviado", "Abreviado", "CuadernoAbreviado", "PaginaPatrimonioAbreviadoA",
        "Cambio en el patrimonio neto (A)"),
      T(22, "PatrimonioAbreviado", "PaginaAbreviado", "Abreviado", "CuadernoAbreviado",
        "PaginaPatrimonioAbreviadoB", "Cambios en el patrimonio neto (B)"),
      T(17, "BalanceNormal", "PaginaNormal", "Normal", "CuadernoNormal", "PaginaBalanceNormal", "Balance"),
      T(18, "PyGNormal", "PaginaNormal", "Normal", "CuadernoNormal", "PaginaPyGNormal", "Pérdidas y Ganancias"),
      T(19, "EstadoNormal", "PaginaNormal", "Normal", "CuadernoNormal", "PaginaPatrimonioNormalA",
        "Cambio en el patrimonio neto (A)"),
      T(20, "PatrimonioNormal", "PaginaNormal", "Normal", "CuadernoNormal", "PaginaPatrimonioNormalB",
        "Cambio en el patrimonio neto (B)"),
      T(60, "Memoria6_", "PaginaMemoria", "Memoria", "CuadernoMemoria", "PaginaMemoriaAnexo6",
        "Anexo 6 - Activos financieros"),
      T(70, "Memoria7_", "PaginaMemoria", "Memoria", "CuadernoMemoria", "PaginaMemoriaAnexo7",
        "Anexo 7 - Pasivos financieros"),
      T(50, "Memoria10_", "PaginaMemoria", "Memoria", "CuadernoMemoria", "PaginaMemoriaAnexo10",
        "Anexo 10 - Ingresos y gastos"),
      T(24, "BalanceAbrevCooperativa", "PaginaAbreviadoCooperativa", "Abreviado", "CuadernoAbreviadoCooperativa",
        "PaginaBalanceAbrevCooperativa", "Balance"),
      T(25, "PyGAbrevCooperativa", "PaginaAbreviadoCooperativa", "Abreviado", "CuadernoAbreviadoCooperativa",
        "PaginaPyGAbrevCooperativa", "Pérdidas y Ganancias"),
      T(26, "EstadoAAbrevCooperativa", "PaginaAbreviadoCooperativa", "Abreviado", "CuadernoAbreviadoCooperativa",
        "PaginaPatrimonioAbrevCooperativaA", "Cambio en el patrimonio neto (A)"),
      T(27, "PatrimonioAbrevCooperativa", "PaginaAbreviadoCooperativa", "Abreviado",
        "CuadernoAbreviadoCooperativa", "PaginaPatrimonioAbrevCooperativaB", "Cambios en el patrimonio neto (B)"),
      T(28, "BalancePymCooperativa", "PaginaPymesCooperativa", "Pymes", "CuadernoPymesCooperativa",
        "PaginaBalancePymCooperativa", "Balance"),
      T(29, "PyGPymCooperativa", "PaginaPymesCooperativa", "Pymes", "CuadernoPymesCooperativa",
        "PaginaPyGPymCooperativa", "Pérdidas y Ganancias"),
      T(30, "PatrimonioPymCooperativa", "PaginaPymesCooperativa", "Pymes", "CuadernoPymesCooperativa",
        "PaginaPatrimonioPymCooperativa", "Cambios en el patrimonio neto"),
      T(31, "BalanceNorCooperativa", "PaginaNormalCooperativa", "Normal", "CuadernoNormalCooperativa",
        "PaginaBalanceNorCooperativa", "Balance"),
      T(32, "PyGNorCooperativa", "PaginaNormalCooperativa", "Normal", "CuadernoNormalCooperativa",
        "PaginaPyGNorCooperativa", "Pérdidas y Ganancias"),
      T(33, "EstadoANorCooperativa", "PaginaNormalCooperativa", "Normal", "CuadernoNormalCooperativa",
        "PaginaPatrimonioNorCooperativaA", "Cambio en el patrimonio neto (A)"),
      T(34, "PatrimonioNorCooperativa", "PaginaNormalCooperativa", "Normal", "CuadernoNormalCooperativa",
        "PaginaPatrimonioNorCooperativaB", "Cambio en el patrimonio neto (B)"),
  };

  // The statement lines.
  int tipo = 0;
  for (const QString& linea :
       QString::fromUtf8(kTextoCatalogoDefiniciones).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (linea.startsWith(QLatin1Char('#'))) continue;
    if (linea.startsWith(QLatin1Char('@'))) {
      tipo = linea.mid(1).toInt();
      continue;
    }
    if (linea.startsWith(QLatin1Char('='))) {
      AnadirFila(c.Filas[tipo], tipo, 0, linea.mid(1));
      continue;
    }
    const QStringList p = linea.split(QLatin1Char('|'));
    AnadirFila(c.Filas[tipo], tipo, p.at(0).toInt(), p.value(1));
    if (p.value(2) == QLatin1String("oculta"))
      c.Filas[tipo].last().Oculta = true;
    else
      c.Filas[tipo].last().Desglose = p.value(2).toInt();
  }

  // The annex grids.
  for (const TRejillaFuente& r : kRejillas) {
    QList<TFilaCatalogo>& filas = c.Filas[r.Tipo];
    for (int t = 1; t <= 2; ++t) {
      AnadirFila(filas, r.Tipo, 0, QString::fromUtf8(r.Terminos[t - 1]));
      for (int col = 0; col <= 2; ++col) {
        AnadirFila(filas, r.Tipo, 0, QString::fromUtf8(r.Columnas[col]));
        int fila = 1;
        AnadirFila(filas, r.Tipo, 0, QStringLiteral("Formato Abreviado"));
        for (const char* texto : r.Abreviado) AnadirFila(filas, r.Tipo, NumeroRejilla(t, col, fila++), QString::fromUtf8(texto));
        AnadirFila(filas, r.Tipo, 0, QStringLiteral("Formato Pyme"));
        for (const char* texto : r.Pyme) AnadirFila(filas, r.Tipo, NumeroRejilla(t, col, fila++), QString::fromUtf8(texto));
      }
    }
  }

  // The breakdown dialogs and their hidden lines, after the kind's lines.
  for (const TDesgloseFuente& d : kDesgloses)
    for (qsizetype k = 0; k < d.Tipos.size(); ++k) {
      TDesgloseCatalogo g;
      g.Tipo = d.Tipos.at(k);
      g.Tag = d.Tag;
      g.Junto = d.Junto.at(k);
      g.Titulo = QString::fromUtf8(d.Titulo);
      for (QString parte : QString::fromUtf8(d.Lineas).split(QLatin1Char(';'))) {
        if (parte.startsWith(QLatin1Char('+'))) {
          const qsizetype blanco = parte.indexOf(QLatin1Char(' '));
          if (parte.mid(1, blanco - 1).toInt() != g.Tipo) continue;
          parte = parte.mid(blanco + 1);
        }
        TLineaDesglose l;
        if (parte.startsWith(QLatin1Char('='))) {
          l.Texto = parte.mid(1);
        } else {
          l.Sangrada = parte.startsWith(QLatin1Char('>'));
          if (l.Sangrada) parte.remove(0, 1);
          const qsizetype barra = parte.indexOf(QLatin1Char('|'));
          l.Numero = parte.left(barra).toInt();
          l.Texto = parte.mid(barra + 1);
          TFilaCatalogo f;
          f.Tipo = g.Tipo;
          f.Numero = l.Numero;
          f.Texto = l.Texto;
          f.Sangria = l.Sangrada ? 1 : 0;
          f.Oculta = true;
          f.Junto = g.Junto;
          c.Filas[g.Tipo] << f;
        }
        g.Lineas << l;
      }
      c.Desgloses << g;
    }
  return c;
}

const TCatalogo& Catalogo() {
  static const TCatalogo c = Construir();
  return c;
}

}  // namespace

const QList<TTipoCatalogo>& TiposCatalogo() { return Catalogo().Tipos; }

const TTipoCatalogo* TipoCatalogo(int Tipo) {
  for (const TTipoCatalogo& t : Catalogo().Tipos)
    if (t.Tipo == Tipo) return &t;
  return nullptr;
}

const QList<TFilaCatalogo>& FilasCatalogo(int Tipo) {
  static const QList<TFilaCatalogo> ninguna;
  const auto it = Catalogo().Filas.constFind(Tipo);
  return it == Catalogo().Filas.cend() ? ninguna : it.value();
}

QList<int> LineasCatalogo(int Tipo) {
  QList<int> r;
  for (const TFilaCatalogo& f : FilasCatalogo(Tipo))
    if (f.Numero > 0) r << f.Numero;
  return r;
}

const TFilaCatalogo* LineaCatalogo(int Tipo, int Numero) {
  if (Numero <= 0) return nullptr;
  for (const TFilaCatalogo& f : FilasCatalogo(Tipo))
    if (f.Numero == Numero) return &f;
  return nullptr;
}

QString CampoCatalogo(int Tipo, int Numero) {
  const TTipoCatalogo* t = TipoCatalogo(Tipo);
  return t ? t->Prefijo + QString::number(Numero) : QString();
}

bool LineaDeCampo(const QString& Campo, int& Tipo, int& Numero) {
  for (const TTipoCatalogo& t : Catalogo().Tipos) {
    if (!Campo.startsWith(t.Prefijo)) continue;
    const QString resto = Campo.mid(t.Prefijo.size());
    bool ok = !resto.isEmpty() && resto.at(0).isDigit();
    const int n = ok ? resto.toInt(&ok) : 0;
    if (ok && LineaCatalogo(t.Tipo, n) && QString::number(n) == resto) {
      Tipo = t.Tipo;
      Numero = n;
      return true;
    }
  }
  return false;
}

int TotalLineasCatalogo() {
  int n = 0;
  for (const TTipoCatalogo& t : Catalogo().Tipos) n += static_cast<int>(LineasCatalogo(t.Tipo).size());
  return n;
}

const TDesgloseCatalogo* DesgloseCatalogo(int Tipo, int Tag) {
  for (const TDesgloseCatalogo& d : Catalogo().Desgloses)
    if (d.Tipo == Tipo && d.Tag == Tag) return &d;
  return nullptr;
}

QList<const TDesgloseCatalogo*> DesglosesCatalogo(int Tipo) {
  QList<const TDesgloseCatalogo*> r;
  for (const TDesgloseCatalogo& d : Catalogo().Desgloses)
    if (d.Tipo == Tipo) r << &d;
  return r;
}
