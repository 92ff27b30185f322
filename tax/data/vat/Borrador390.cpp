/*
 * Prints the draft of the annual VAT summary from tables of pages, one table for each form design.
 * A public routine picks its design and hands it with the record to Imprimir, which for each copy
 * walks the pages in order, skips those whose condition finds no data, writes the items of the
 * rest and sends off the list of printed pages. The box numbers in the tables serve both as
 * indexes into the record's arrays and as suffixes of the form's item names. A new layout is
 * therefore mostly a new table, while the walking code is shared.
 */
#include "tax/data/vat/Borrador390.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "common/FuncionesFechas.h"
#include "tax/data/ModelosAgencia.h"
#include "tax/data/SalidaBorradores.h"

namespace {

// Used three times for a draft: after the comma of the specification ("MODELO390_10,Modelo390")
// and twice in the final output call.
const QString kInforme = QStringLiteral("Modelo390");

using TRangos = std::vector<std::pair<int, int>>;

// A page that is printed only when one of its condition's boxes holds
// data: A text boxes 73 or 74; B amount boxes 79 or 82; C the "other
// operations" boxes of the design; D amount boxes 155, 172 or 189.
enum class TCondicion { Siempre, A, B, C, D };

// The ranges include both ends, and a single box is written {n, n}. Casillas indexes the record
// with them unchecked, so they must stay within its arrays: 1 to 100 for texts, 1 to 60 for
// numbers and 1 to 1000 for amounts.
struct TPagina390 {
  const char* Imagen;
  TCondicion Condicion;
  TRangos Textos, Numeros, Importes;
};

// The designs' first-page identification.
enum class TIdentificacion { Hasta2011, De2012, Desde2014 };

struct TDiseno390 {
  const char* Proyecto;
  TIdentificacion Identificacion;
  // Condition C: the amount boxes that count (the text boxes 46 and 55
  // always do).
  std::vector<int> ImportesC;
  // The position gives the page its name in the report: element 0 is "Pagina1", element 6 is
  // "Pagina7". A skipped page keeps its number, but inserting or moving an element renames those
  // after it.
  std::vector<TPagina390> Paginas;
  bool Bis84;        // the design up to 2008 repeats box 84 in "EtiImporte84Bis"
};

using C = TCondicion;

// ImportesC is empty here, so the last page depends on text boxes 46 and 55 alone. The sixth
// element must remain the one with box 84, because Imprimir looks for the repeated item at index
// 5.
const TDiseno390& Diseno2008() {
  static const TDiseno390 d{
      "MODELO390",
      TIdentificacion::Hasta2011,
      {},
      {
          {"I390_1.JPG", C::Siempre, {{1, 33}, {82, 88}}, {}, {}},
          {"I390_2.JPG", C::Siempre, {}, {}, {{1, 14}, {21, 47}, {500, 505}}},
          {"I390_3.JPG", C::Siempre, {}, {}, {{48, 65}, {512, 513}, {520, 522}}},
          {"I390_4A.JPG", C::A, {{73, 74}}, {{6, 23}}, {{533, 558}}},
          {"I390_4B.JPG", C::B, {{75, 81}}, {{24, 46}}, {{74, 83}, {559, 604}}},
          {"I390_5.JPG", C::Siempre, {}, {{1, 5}}, {{84, 86}, {92, 113}, {523, 523}}},
          {"I390_6.JPG", C::C, {{46, 72}}, {{47, 55}}, {{115, 116}, {517, 519}, {524, 532}, {606, 609}}},
      },
      true};
  return d;
}

// The amounts of condition C are boxes of the last page itself, so one of them brings out its page
// even when texts 46 and 55 are empty.
const TDiseno390& Diseno2009() {
  static const TDiseno390 d{
      "MODELO390_9",
      TIdentificacion::Hasta2011,
      {230, 109, 231, 232, 111, 113, 523},
      {
          {"I390_1.JPG", C::Siempre, {{1, 33}, {82, 90}}, {}, {}},
          {"I390_2.JPG", C::Siempre, {}, {}, {{1, 14}, {21, 47}, {500, 505}}},
          {"I390_3.JPG", C::Siempre, {}, {}, {{48, 65}, {190, 225}, {506, 522}}},
          {"I390_4A.JPG", C::A, {{73, 74}}, {{6, 23}}, {{304, 304}, {533, 533}, {535, 558}}},
          {"I390_4B.JPG", C::B, {{75, 81}}, {{24, 46}}, {{74, 83}, {559, 605}}},
          {"I390_5.JPG",
           C::Siempre,
           {},
           {{1, 5}},
           {{84, 86}, {92, 108}, {110, 110}, {112, 112}, {227, 228}, {524, 524}}},
          {"I390_6.JPG",
           C::C,
           {{46, 50}, {55, 59}, {64, 68}},
           {{47, 51}},
           {{109, 109}, {111, 111}, {113, 113}, {115, 116}, {230, 232}, {523, 523}, {527, 529}, {534, 534},
            {606, 609}}},
      },
      false};
  return d;
}

// The pages 7 to 9 of the designs from 2010, which differ only in a few
// boxes.
TPagina390 Pagina7(std::initializer_list<std::pair<int, int>> Extra) {
  // The ranges common to these designs come first and the design's own follow; the order affects
  // just the sequence in which the items are written.
  TRangos importes{{84, 86}, {92, 108}, {110, 110}, {112, 112}, {227, 228}, {524, 524}};
  importes.insert(importes.end(), Extra.begin(), Extra.end());
  // The image number is one behind the page number, since the alternatives 5A and 5B take two
  // places in the list: this is element 6, "Pagina7", with image I390_6.JPG.
  return {"I390_6.JPG", C::Siempre, {}, {{1, 5}}, importes};
}
TPagina390 Pagina8(std::initializer_list<std::pair<int, int>> Extra) {
  TRangos importes{{109, 109}, {111, 111}, {113, 113}, {115, 116}, {230, 232}, {523, 523}};
  importes.insert(importes.end(), Extra.begin(), Extra.end());
  for (const auto& r : TRangos{{906, 909}, {927, 929}, {934, 934}}) importes.push_back(r);
  return {"I390_7.JPG", C::C, {{46, 50}, {55, 59}, {64, 68}}, {{47, 51}}, importes};
}

const TDiseno390& Diseno2010() {
  static const TDiseno390 d{
      "MODELO390_10",
      TIdentificacion::Hasta2011,
      {230, 109, 231, 232, 111, 113, 523},
      {
          {"I390_1.JPG", C::Siempre, {{1, 33}, {82, 90}}, {}, {}},
          {"I390_2.JPG", C::Siempre, {}, {}, {{1, 14}, {21, 47}, {500, 505}, {527, 554}}},
          {"I390_3.JPG", C::Siempre, {}, {}, {{48, 55}, {190, 213}, {506, 521}, {555, 578}}},
          {"I390_4.JPG", C::Siempre, {}, {}, {{56, 65}, {214, 225}, {522, 522}, {579, 598}}},
          {"I390_5A.JPG", C::A, {{73, 74}}, {{6, 23}}, {{633, 658}}},
          {"I390_5B.JPG", C::B, {{75, 81}}, {{24, 46}}, {{74, 83}, {605, 605}, {659, 704}}},
          Pagina7({}),
          Pagina8({}),
          {"I390_8.JPG", C::D, {}, {}, {{139, 189}}},
      },
      false};
  return d;
}

// Boxes 640 to 642 go on the last page but do not bring it out by themselves: condition D looks at
// 155, 172 and 189.
const TDiseno390& Diseno2012() {
  static const TDiseno390 d{
      "MODELO390_12",
      TIdentificacion::De2012,
      {230, 109, 231, 232, 111, 113, 523},
      {
          // Texts 34 and 35: the insolvency questions of 2012 and 2013.
          {"I390_1.JPG", C::Siempre, {{1, 35}, {82, 90}}, {}, {}},
          {"I390_2.JPG", C::Siempre, {}, {}, {{1, 14}, {21, 47}, {500, 505}, {527, 554}, {599, 602}}},
          {"I390_3.JPG", C::Siempre, {}, {}, {{48, 53}, {190, 207}, {506, 521}, {555, 574}, {603, 622}}},
          {"I390_4.JPG", C::Siempre, {}, {}, {{54, 65}, {208, 225}, {522, 522}, {575, 598}, {623, 639}}},
          {"I390_5A.JPG", C::A, {{73, 74}}, {{6, 23}}, {{643, 658}, {733, 742}}},
          {"I390_5B.JPG", C::B, {{75, 81}}, {{24, 46}}, {{74, 83}, {659, 704}}},
          Pagina7({{999, 999}}),
          Pagina8({}),
          {"I390_8.JPG", C::D, {}, {}, {{139, 189}, {640, 642}}},
      },
      false};
  return d;
}

// Page 8 gains boxes 654 to 657 and condition C gains 654 and 656, so an amount in either of these
// two prints the page. A box added to a conditional page has to be added to the condition as well
// if it is to count alone.
const TDiseno390& Diseno2014() {
  static const TDiseno390 d{
      "MODELO390_15",
      TIdentificacion::Desde2014,
      {230, 109, 231, 232, 111, 113, 654, 656, 523},
      {
          // Text 35: the last period's returns made under insolvency.
          {"I390_1.JPG", C::Siempre, {{1, 2}, {4, 33}, {35, 35}, {61, 63}, {69, 71}, {82, 90}}, {}, {}},
          {"I390_2.JPG",
           C::Siempre,
           {},
           {},
           {{1, 14}, {21, 36}, {41, 47}, {500, 505}, {545, 548}, {551, 552}, {599, 602}, {643, 650}}},
          {"I390_3.JPG", C::Siempre, {}, {}, {{48, 53}, {190, 207}, {506, 521}, {555, 574}, {603, 622}}},
          {"I390_4.JPG",
           C::Siempre,
           {},
           {},
           {{54, 65}, {208, 225}, {522, 522}, {575, 598}, {623, 639}, {651, 652}}},
          {"I390_5A.JPG", C::A, {{73, 74}}, {{6, 23}}, {{733, 758}}},
          {"I390_5B.JPG", C::B, {{75, 81}}, {{24, 46}}, {{74, 83}, {659, 704}}},
          Pagina7({{653, 653}, {999, 999}}),
          Pagina8({{654, 657}}),
          {"I390_8.JPG", C::D, {}, {}, {{139, 189}, {640, 642}}},
      },
      false};
  return d;
}

void Texto(const QString& Item, const QString& Valor) { TextoBorrador(Item, Valor); }
// The number is joined without padding: "EtiImporte" and 84 give "EtiImporte84".
QString Item(const char* Base, int n) { return QLatin1String(Base) + QString::number(n); }

bool HayTexto(const RegistroBorrador390& r, int n) { return !r.Textos[n].isEmpty(); }
// The page conditions and the writing of amounts share this test, so both agree on what an empty
// amount is.
bool HayImporte(const RegistroBorrador390& r, int n) { return !ImporteNulo(r.Importes[n]); }

// Decides from the design and the record alone, neither of which changes during a run, so the
// copies of a draft have the same pages.
bool SeImprime(const TDiseno390& d, const TPagina390& p, const RegistroBorrador390& r) {
  switch (p.Condicion) {
    case C::Siempre:
      return true;
    case C::A:
      return HayTexto(r, 73) || HayTexto(r, 74);
    case C::B:
      return HayImporte(r, 79) || HayImporte(r, 82);
    case C::C:
      if (HayTexto(r, 46) || HayTexto(r, 55)) return true;
      for (int n : d.ImportesC)
        if (HayImporte(r, n)) return true;
      return false;
    case C::D:
      return HayImporte(r, 155) || HayImporte(r, 172) || HayImporte(r, 189);
  }
  // None of the listed conditions gets here; a new value of TCondicion without a case of its own
  // would leave its page out.
  return false;
}

// The boxes of a page by the item rules: text boxes "X" for a mark, else as
// they stand; numeric boxes as plain numbers and amounts with thousands,
// both only when not 0.
void Casillas(const TPagina390& p, const RegistroBorrador390& r) {
  // Empty text boxes are written too, as empty text, unlike the numbers and amounts below.
  for (const auto& [desde, hasta] : p.Textos)
    for (int n = desde; n <= hasta; ++n)
      Texto(Item("EtiTexto", n), r.Textos[n] == QLatin1String("*") ? QStringLiteral("X") : r.Textos[n]);
  for (const auto& [desde, hasta] : p.Numeros)
    for (int n = desde; n <= hasta; ++n)
      if (r.Numeros[n] != 0) Texto(Item("EtiNumero", n), NumeroBorrador390(r.Numeros[n]));
  for (const auto& [desde, hasta] : p.Importes)
    for (int n = desde; n <= hasta; ++n)
      if (HayImporte(r, n)) Texto(Item("EtiImporte", n), ImporteBorrador(r.Importes[n]));
}

// The source of the signing date changes with the design: Fecha up to 2011, FechaJuridica and
// FechaFisicas in the one of 2012. The one from 2014 writes none of them and names the replaced
// return instead.
void PrimeraPagina(const TDiseno390& d, const RegistroBorrador390& r) {
  Texto(QStringLiteral("EtiEjercicio"), QString::number(r.Ano));
  Texto(QStringLiteral("EtiNIF1"), r.NIF);
  Texto(QStringLiteral("EtiNombre"), r.Nombre);
  switch (d.Identificacion) {
    case TIdentificacion::Hasta2011:
      Texto(QStringLiteral("EtiNIF2"), r.NIF);
      Texto(QStringLiteral("EtiTelefono"), r.Telefono);
      Texto(QStringLiteral("EtiPoblacion"), r.Poblacion);
      Texto(QStringLiteral("EtiFecha"), FechaBorrador(r.Fecha));
      break;
    case TIdentificacion::De2012:
      Texto(QStringLiteral("EtiPoblacionJuridica"), r.Poblacion);
      Texto(QStringLiteral("EtiFechaJuridica"), FechaBorrador(r.FechaJuridica));
      break;
    case TIdentificacion::Desde2014:
      if (r.Sustitutiva) Texto(QStringLiteral("EtiSustitutiva"), QStringLiteral("X"));
      Texto(QStringLiteral("EtiAnterior"), r.Anterior);
      break;
  }
  // The pointers refer to texts inside the record, which outlives the array. These items are
  // written for the three identifications alike, even when their texts are empty.
  const std::pair<const char*, const QString*> fisicas[] = {
      {"EtiNIFFisicas", &r.NIFFisicas},           {"EtiNombreFisicas", &r.NombreFisicas},
      {"EtiTipoViaFisicas", &r.TipoViaFisicas},   {"EtiDireccionFisicas", &r.DireccionFisicas},
      {"EtiNumeroFisicas", &r.NumeroFisicas},     {"EtiEscaleraFisicas", &r.EscaleraFisicas},
      {"EtiPisoFisicas", &r.PisoFisicas},         {"EtiPuertaFisicas", &r.PuertaFisicas},
      {"EtiTelefonoFisicas", &r.TelefonoFisicas}, {"EtiPoblacionFisicas", &r.PoblacionFisicas},
      {"EtiProvinciaFisicas", &r.ProvinciaFisicas}, {"EtiPostalFisicas", &r.PostalFisicas}};
  for (const auto& [item, valor] : fisicas) Texto(QLatin1String(item), *valor);
  if (d.Identificacion == TIdentificacion::De2012)
    Texto(QStringLiteral("EtiFechaFisicas"), FechaBorrador(r.FechaFisicas));
  // The record has room for ten dates but the first page writes 1 to 3; a date of 0 leaves its
  // item unwritten.
  for (int n = 1; n <= 3; ++n)
    if (r.Fechas[n] != 0) Texto(Item("EtiFecha", n), FechaATexto(r.Fechas[n]));
}

// Copias of 0 or less produces nothing, since the pages and the final output call are both inside
// the copy loop.
void Imprimir(const TDiseno390& d, const RegistroBorrador390& r) {
  const QString proyecto = QLatin1String(d.Proyecto);
  const QString especificacion = proyecto + QLatin1Char(',') + kInforme;
  TSalidaBorrador salida;
  salida.Modo = r.ModoImpresion;
  salida.eMail = r.eMail;
  salida.Asunto = r.Asunto;
  salida.Mensaje = r.Mensaje;
  for (int copia = 0; copia < r.Copias; ++copia) {
    // The specification goes out first with an empty page name, then again with the name of each
    // printed page and ahead of that page's items. Keep this order: the items carry just their own
    // name and value, not the page they belong to.
    OperacionBorrador(0, especificacion, QString());
    QStringList lista;
    for (int i = 0; i < static_cast<int>(d.Paginas.size()); ++i) {
      const TPagina390& p = d.Paginas[i];
      if (!SeImprime(d, p, r)) continue;
      const QString pagina = QStringLiteral("Pagina%1").arg(i + 1);
      OperacionBorrador(0, especificacion, pagina);
      OperacionBorrador(7, QString(), QString());
      if (i == 0) Texto(QStringLiteral("EtiBorrador"), QStringLiteral("Borrador"));
      // The project goes with the image name because the designs reuse the same names: I390_1.JPG
      // appears in all five.
      FondoBorrador(proyecto, QLatin1String(p.Imagen));
      if (i == 0) {
        PrimeraPagina(d, r);
      } else {
        Texto(QStringLiteral("EtiNIF"), r.NIF);
        Texto(QStringLiteral("EtiNombre"), r.Nombre);
      }
      Casillas(p, r);
      // Index 5 is the page with box 84 in the design up to 2008. The repeated item gets the same
      // text as the first one and is likewise left out when the amount is null.
      if (d.Bis84 && i == 5 && HayImporte(r, 84))
        Texto(QStringLiteral("EtiImporte84Bis"), ImporteBorrador(r.Importes[84]));
      // For the design of 2010 with no data for conditions A to D, the list ends up as
      // "Pagina1,Pagina2,Pagina3,Pagina4,Pagina7".
      lista << pagina;
    }
    // The first pages are always printed; the list names them all and the
    // further pages printed, in order.
    SalidaBorrador(salida, kInforme, lista.join(QLatin1Char(',')), kInforme, false);
  }
}

}  // namespace

// Fifteen significant digits hide the binary tail of a double: 0.1 + 0.2 gives "0,3". The 'g'
// format drops trailing zeros, so 21.0 gives "21", but it turns to exponent notation for very
// large or very small values, such as 1e15 or 0.00001.
QString NumeroBorrador390(double Valor) {
  return QString::number(Valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Assigning a new record clears the boxes of an earlier draft and also brings back the defaults,
// such as one copy and miPantalla as the output.
void InicializarBorrador390(RegistroBorrador390& Registro) { Registro = RegistroBorrador390(); }

// The five entry points differ in their table alone. The caller must pick the one for the year, as
// Ano is printed but not compared with the design.
void ImprimirBorrador390_2008(RegistroBorrador390 Registro) { Imprimir(Diseno2008(), Registro); }
void ImprimirBorrador390_2009(RegistroBorrador390 Registro) { Imprimir(Diseno2009(), Registro); }
void ImprimirBorrador390_2010(RegistroBorrador390 Registro) { Imprimir(Diseno2010(), Registro); }
void ImprimirBorrador390_2012(RegistroBorrador390 Registro) { Imprimir(Diseno2012(), Registro); }
void ImprimirBorrador390_2014(RegistroBorrador390 Registro) { Imprimir(Diseno2014(), Registro); }
