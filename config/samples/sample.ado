2
DRIVER={SQLite3};Database=sample.db
products
name;«~¦W;Sample item;1;
code;±ø½X;ABC-12345;1;
quantity;PrnQty;1;1;
SkipQty;SkipQty;1;0;
